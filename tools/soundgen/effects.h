// The game's sound effects, one function each, every one a mono buffer
// ready to write. They are short, start and end at silence, and peak at
// about -3 dBFS so none clips and none drowns the others.
#pragma once

#include "synth.h"

namespace soundgen {

// Buttons and taps.
Samples levelButtonPressed();  // the play and level buttons: a pop and a rising chime
Samples inGameMenuButtons();   // menu and boost buttons: a soft blip
Samples touchClick();          // a tap on a circle: a gentle wooden tick
Samples wrongPart();           // a piece bounces back: a comic boing sliding down
Samples hand();                // the thieving hand: a swipe and a sly tiptoe

// Rewards and events.
Samples successfulCircle();  // a circle completes: a sparkling arpeggio
Samples bonusSound();        // a golden piece appears: a harp glissando and shimmer
Samples extraLife();         // a rewarded boost: a happy rising jingle
Samples nextLevel();         // the level is done: a short brass fanfare
Samples gameOver();          // the game is over: a soft, comic trombone sigh

// Ice.
Samples iceBegin();  // a circle freezes: crystals falling into frost
Samples iceEnd();    // the ice breaks: a crack and tinkling shards

// The last touch every effect gets: fades so it starts and ends at silence,
// and its peak set to peakDb.
Samples finished(Samples s, double peakDb = -3);

}  // namespace soundgen
