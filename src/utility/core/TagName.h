/*
 * Gives each tag a named constant, so that a misspelt name fails to compile instead of matching
 * nothing. Not only contacts use them: the singleton lookup searches for GameController.
 */
#pragma once

#include <array>
#include <string_view>

/// The tags by which contacts tell objects apart.
namespace Cordial::TagName {

// The views point at string literals, which last as long as the program, so they can be kept and
// passed on freely.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Plug = "Plug";
inline constexpr std::string_view PlugSocket = "PlugSocket";
inline constexpr std::string_view PlugBody = "PlugBody";
inline constexpr std::string_view Dust = "Dust";
inline constexpr std::string_view SocketBody = "SocketBody";
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Miror = "Miror";
inline constexpr std::string_view SolarPanel = "SolarPanel";
inline constexpr std::string_view MovementObj = "MovementObj";
inline constexpr std::string_view Paper = "Paper";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Pusher = "Pusher";

// Lists the constants above in the order of their declaration. The size follows from the list, but
// a new tag has to be added here by hand, as nothing checks that the two agree.
inline constexpr std::array TAGS{Untagged,   Respawn,     Finish,   EditorOnly, MainCamera, Player, GameController,
                                 Plug,       PlugSocket,  PlugBody, Dust,       SocketBody, Wall,   Miror,
                                 SolarPanel, MovementObj, Paper,    Bullet,     Floor,      Coin,   Pusher};

}  // namespace Cordial::TagName
