// sweet-soundgen: synthesizes the game's sounds (placeholder until the
// synthesizer lands: writes nothing).
int main() { return 0; }
