#pragma once

// Registers the packaged Inter, Bricolage Grotesque and Material Icons fonts with the font
// database. A face registered once is skipped after that.

// The faces of the splash page only, so that its frame does not wait for the others.
void registerFirstFrameFonts();
// Every face the program uses.
void registerFonts();
