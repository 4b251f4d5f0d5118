#pragma once
// The player's spender category, as the games-service wrapper reports it.
enum class ePlayerStatType { uncategorized = 0, noSpender = 1, lowNPSpenders = 2, highNPSpenders = 3, churner = 4 };
