#pragma once

#include <string>

struct SDL_Window;

namespace desktop {

/// Both block until they are answered.
void showMessage(SDL_Window* parent, const std::string& title, const std::string& text);
/// True for yes.
bool askYesOrNo(SDL_Window* parent, const std::string& title, const std::string& question);

} // namespace desktop
