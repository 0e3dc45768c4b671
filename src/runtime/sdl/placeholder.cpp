// SDL2 backend: filled in by the window work.
