/*
 * Feeds hand-made SDL events to a console line and checks what it holds, what it draws and the
 * event it emits on Return. One key event is reused throughout, with only its key symbol changed
 * between calls.
 */
#include "sdl/SdlConsoleLine.h"

#include <gtest/gtest.h>

TEST(SdlConsoleLine, ShowsTheLineAtTheBottomAndEditsWholeCharacters)
{
    FSdlConsoleLine Line;
    std::vector<FPlatformEvent> Events;
    SDL_Event Event{};
    Event.type = SDL_KEYDOWN;
    Event.key.keysym.sym = SDLK_BACKQUOTE;
    EXPECT_TRUE(Line.HandleEvent(Event, Events));
    ASSERT_TRUE(Line.IsOpen());
    SDL_Event Text{};
    Text.type = SDL_TEXTINPUT;
    // The last two bytes form one UTF-8 character, so a backspace that removed a single byte would
    // leave half of it behind.
    SDL_strlcpy(Text.text.text, "ab\xC3\xA9", sizeof(Text.text.text));
    Line.HandleEvent(Text, Events);
    Event.key.keysym.sym = SDLK_BACKSPACE;
    Line.HandleEvent(Event, Events);
    EXPECT_EQ(Line.GetLine(), "ab");

    FFrameDescription Frame;
    Frame.ViewportSize = {640, 480};
    Line.AddToFrame(Frame);
    ASSERT_EQ(Frame.Texts.size(), 1u);
    EXPECT_EQ(Frame.Texts[0].Text, "> ab_");
    EXPECT_GT(Frame.Texts[0].Position.Y, 400.f);

    Event.key.keysym.sym = SDLK_RETURN;
    Line.HandleEvent(Event, Events);
    EXPECT_FALSE(Line.IsOpen());
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Text, "ab");
    EXPECT_FALSE(Line.HandleEvent(Text, Events)) << "text is the console's only while it is open";
}
