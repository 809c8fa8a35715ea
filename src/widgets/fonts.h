#pragma once

#include <future>

// Registers the packaged Inter, Bricolage Grotesque and Material Icons fonts with the font
// database, once: later calls return at once.
void registerFonts();

// The same on a thread of its own, so that the calling thread goes on meanwhile: the first
// registration also reads the system's font configuration. No text may be laid out before the
// returned future is ready, or the faces would not reach the fonts already looked up.
std::future<void> registerFontsAside();
