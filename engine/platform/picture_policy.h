// How pictures are readied for the frames that show them: every number that the picture loader, its
// pictures and the renderer go by, each with the reason for its value. The loader applies them;
// nothing else sets them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine::platform::picture_policy {

// --- Decoding ahead

// More threads ready a scene that is cut to a frame sooner, but each keeps a heap of its own that
// is not given back: at 2560x1600, three held the dress-up 12 MiB above one.
inline constexpr unsigned kDecoderThreads = 1;
// Decoded pictures that wait for their upload, counted in backdrops. A backdrop is uploaded a strip
// at a time, over many frames where the machine is slow, and with room for it alone the scene's
// small pictures would wait behind it until the frame that shows them is held; room for a second
// lets them by. Any more would only pile up in memory while a scene loads beside the one that it
// replaces: the second costs the chain's peak about 2 MiB at 1280x800 and 5 at 2560x1600. What a
// frame waits for is decoded whatever the budget, since it is uploaded as soon as it is.
inline constexpr std::size_t kBackdropsDecodedAhead = 2;

// --- Uploading, in the frame's spare time

// A fifth of a frame, of an ordinary one at the least. A frame that uploads draws as well, two
// scenes while a transition is under way, and with a larger share it would stand out as a stall in
// the fade. Making a large texture cannot be split, and uses up a frame's share by itself.
inline constexpr std::chrono::microseconds kUploadTimePerFrame{3300};
inline constexpr int kUploadShareOfAFrame = 5;
// A software rasteriser may take several ordinary frames over a large window, and a share of an
// ordinary frame would then spread one backdrop over more frames than a fade has. A share of the
// frames as they go keeps the upload as small a part of each as ever, up to this.
inline constexpr std::chrono::microseconds kMostUploadTimePerFrame{20000};
// Small enough that the strip that runs past the deadline does not run far past it.
inline constexpr int kRowsInAStrip = 32;

// --- Holding a frame

// Long enough for the pictures of a whole scene to be decoded, and short enough to pass for a
// pause rather than a hang if they are not. After that the frame waits for all of them.
inline constexpr int kMostFramesHeld = 30;

// --- Giving pixels back

// A picture that no frame has wanted for this long, about four seconds of frames as they come
// while something moves, gives back its pixels: such as a tool that lies unused, or the
// thumbnails of a page that is not shown. A still screen is not drawn, and keeps what it has. The
// texture that a backdrop leaves for the next goes as long after the last switch began.
inline constexpr std::uint64_t kFramesUnwanted = 240;
// Looking for what to give back walks every picture that is loaded, and giving some back trims the
// whole heap: neither is worth doing in every frame. Half a second late on four seconds changes
// nothing that can be seen, and a still screen that waits to give something back, or to hold the
// fade's picture smaller, draws at most this many frames more before it sleeps.
inline constexpr std::uint64_t kFramesBetweenLettingGo = 30;
// No larger than a share of a backdrop, so that decoding it again in the frame that wants it costs
// that frame a few milliseconds, and never holds it.
inline constexpr std::size_t kBackdropShareLetGo = 5;
// A frame decodes again at most this share of a backdrop of the pictures that it shows and that
// were let go, the size of the largest one let go: that costs it a few milliseconds. Any more, as
// when a page of let-go thumbnails comes back all at once, go to the decoder, and the frame is held
// for them rather than stretched by however many there are.
inline constexpr std::size_t kBackdropShareDecodedInAFrame = 5;
// A larger picture that is kept ready, the fade's, is held with the fewest pixels that pictures
// have while nothing draws it. A fade starts with it enlarged many times over and raises it at
// once, and it is whole again well before the fade draws it near its own size.
inline constexpr float kHeldDensity = 1;

}  // namespace engine::platform::picture_policy
