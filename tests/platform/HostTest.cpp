/*
 * Checks the platform layer piece by piece: touches queued between ticks, window events turned
 * into one touch, date parsing, and JSON. The input and window tests depend on BeginTick, which
 * moves the current touch on by one phase.
 */
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/Window.h"
#include "support/Optional.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Cordial::Platform {
namespace {

TEST(InputTest, ATapInsideOneTickIsSeenAsAPressAndThenARelease) {
    Input input;
    input.Press({1, 2});
    // Both moves fall into one tick and become one Moved phase with the last position. The release
    // waits for a tick of its own.
    input.Move({3, 4});
    input.Move({5, 6});
    input.Release();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        input.BeginTick();
        EXPECT_EQ(Present(input.CurrentTouch(), "the touch").phase, phase);
    }
    EXPECT_EQ(Present(input.CurrentTouch(), "the touch").position, glm::vec2(5, 6));
    // With no finger down, a move must not start a touch.
    input.Move({7, 8});
    input.BeginTick();
    EXPECT_FALSE(input.CurrentTouch());
}

TEST(WindowTest, MouseAndFirstFingerAreOneTouchThatALostFocusEnds) {
    Host host;
    Window window(Window::Kind::Offscreen, "Test", host.screen, host.input);
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.Poll();
        host.input.BeginTick();
        return host.input.CurrentTouch().value_or(Touch{});
    };
    // SDL counts y from the top, the game from the bottom: 960 - 60 = 900. Finger positions are
    // fractions, so 0.25 gives 960 * 0.75 = 720.
    EXPECT_EQ(send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 60}}).position,
              glm::vec2(10, 900));
    EXPECT_EQ(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}).phase,
              TouchPhase::Canceled);

    EXPECT_EQ(send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 0.25f}}).position,
              glm::vec2(270, 720));
    // A second finger neither moves nor ends the touch of the first.
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5}});
    EXPECT_EQ(send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 5}}).phase, TouchPhase::Stationary);
    EXPECT_EQ(send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 4}}).phase, TouchPhase::Ended);

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(window.IsMinimised());
}

TEST(ClockTest, OnlyRealDatesParse) {
    constexpr std::string_view Pattern = "yyyyMMddHHmmss";
    EXPECT_EQ(FormatDateTime(Present(ParseDateTime("20280229235958", Pattern)), "dd.MM.yyyy HH:mm:ss"),
              "29.02.2028 23:59:58");
    // An empty text, a day, an hour and a year out of range, a sign among the digits, and one
    // digit too many.
    for (const char* text :
         {"", "20270229000000", "20280101240000", "00000101000000", "2028-101000000", "202801010000000"}) {
        EXPECT_FALSE(ParseDateTime(text, Pattern)) << text;
    }
}

TEST(JsonTest, KeepsOrderAndRefusesEndlessNesting) {
    EXPECT_EQ(Json::Parse(R"({"b": 1, "a": [0.5, null]})").Set("c", 0.1f).Dump(), R"({"b":1,"a":[0.5,null],"c":0.1})");
    // Nesting this deep must end in a JsonError, not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonError);
}

}  // namespace
}  // namespace Cordial::Platform
