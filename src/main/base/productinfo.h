#pragma once

// What the program says about itself: its name, its version and where its web site is. The site is on
// a host of the reserved ".example" domain, which no one can register, so no link of the program ever
// leads a user to a stranger's page.

inline constexpr char kProductName[] = "Moravel";
inline constexpr char kProductVersion[] = "1.0";
inline constexpr char kProductWebSite[] = "http://www.moravel.example/";
