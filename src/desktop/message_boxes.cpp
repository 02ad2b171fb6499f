/*
 * Shows the system's own message boxes through SDL. When one cannot be shown, a message goes to
 * the log instead, and a question is answered with no.
 */
#include "desktop/message_boxes.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace desktop {

void showMessage(SDL_Window* parent, const std::string& title, const std::string& text)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent) != 0)
        engine::log(engine::LogPriority::Info, title, text);
}

bool askYesOrNo(SDL_Window* parent, const std::string& title, const std::string& question)
{
    enum { No, Yes };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Yes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, No, "No"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 parent,
                                 title.c_str(),
                                 question.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    // Starts as No, and only the Yes button's id counts as consent, so a box that fails or is
    // closed without a button means no.
    int answer = No;
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == Yes;
}

} // namespace desktop
