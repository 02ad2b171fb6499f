#pragma once

namespace desktop {

/// From now on SIGINT, SIGTERM and SIGHUP only ask the game to end, so that it can do so in order; so
/// does every one that follows. SIGQUIT still ends it at once.
void catchEndSignals();
bool isEndSignalled();

} // namespace desktop
