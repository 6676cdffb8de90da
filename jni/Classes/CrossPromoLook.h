#pragma once

#include <cstdint>

// How the cross-promotion pieces present themselves, as the game manager holds it. The integers
// are the stored and described ones. A value outside an enum's names (a build setting or a host
// option may give one) is kept, and each piece tests for the one name it needs: the banner for
// Lumzo Games, portrait art and the top edge, the loading and promotion scenes for Kiwo Apps and
// landscape art.

// The publisher whose art and name the pieces use.
enum class PublisherBrand : int32_t { KiwoApps = 1, LumzoGames = 2 };

// The variants of the cross-promotion art.
enum class Orientation : int32_t { Portrait = 1, Landscape = 2 };

// The window edge the icon banner enters from and rests on.
enum class BannerPosition : int32_t { Top = 1, Bottom = 2 };
