// The translation unit with which the core's precompiled headers are built; it holds nothing.
