/*
 * Lets a listener hear of the result layer's menu choices, showing and dismissal, overriding only
 * the calls it needs.
 */
#pragma once

namespace kart {

class ResultLayer;

enum class ResultLayerMenuTag { CourseSelection, Retry, LeaderBoard };

class ResultLayerDelegate {
public:
    virtual ~ResultLayerDelegate() = default;
    virtual void onResultLayerClickMenu(ResultLayer*, ResultLayerMenuTag) {}
    virtual void onResultLayerShow(ResultLayer*) {}
    virtual void onResultLayerDismiss(ResultLayer*) {}
};

} // namespace kart
