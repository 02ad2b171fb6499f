#pragma once

namespace drive {

/// Aborts the program when it uses that much processor time while the alarm exists. A busy machine does
/// not set it off. There is one at a time.
class HangAlarm {
public:
    explicit HangAlarm(int seconds);
    ~HangAlarm();
    HangAlarm(const HangAlarm&) = delete;
    HangAlarm& operator=(const HangAlarm&) = delete;
};

} // namespace drive
