#pragma once

// Registers the packaged Inter, Bricolage Grotesque and Material Icons fonts with the font
// database. Called once from main before the first window is created.
void registerFonts();
