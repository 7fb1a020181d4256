#pragma once

// Where the game begins.
inline constexpr const char* firstScene = "LogoScene";
