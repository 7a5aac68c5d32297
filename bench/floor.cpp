// glimmerwick-floor: the least that any SDL program must spend to show what the game shows. It
// opens the same window and draws a recording of the game's quads (see recording.h), using nothing
// of the game's code. It prints "shown" after its first picture, then each frame's milliseconds,
// then "resident" and its memory in MiB. It decodes pictures at the density that the recording
// gives, as the game does: its files hold two pixels to the unit.
//
// With `--still SECONDS` it then leaves the last frame up for that long, drawing it again only when
// the window system asks, and prints "cpu" and the share of a core that this took.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/cpu_time.h"

namespace {

struct Picture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

struct Batch {
  Picture picture;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> corners;
  std::vector<int> triangles;
  SDL_Texture* target = nullptr;  // Null for the window.
};

using Frame = std::vector<Batch>;

SDL_Renderer* openWindow(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

constexpr float kFilePixelsPerUnit = 2;
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;

int pixelsAt(float filePixels, float density) {
  return std::max(1,
                  static_cast<int>(std::ceil(filePixels / kFilePixelsPerUnit * density - 1e-3F)));
}

// Smaller, if the density is below the files'.
SDL_Surface* atDensity(SDL_Surface* picture, float density) {
  if (picture == nullptr) return nullptr;
  const int width = pixelsAt(static_cast<float>(picture->w), density);
  const int height = pixelsAt(static_cast<float>(picture->h), density);
  if (width == picture->w && height == picture->h) return picture;
  SDL_Surface* smaller =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format);
  if (smaller != nullptr) SDL_SoftStretchLinear(picture, nullptr, smaller, nullptr);
  SDL_FreeSurface(picture);
  return smaller;
}

Picture load(SDL_Renderer* renderer, const std::string& path, float density) {
  if (path.empty()) {
    return {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              pixelsAt(kDesignWidth * kFilePixelsPerUnit, density),
                              pixelsAt(kDesignHeight * kFilePixelsPerUnit, density))};
  }
  SDL_Surface* file = IMG_Load(path.c_str());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(file);
  if (converted == nullptr) return {};
  converted = atDensity(converted, density);
  if (converted == nullptr) return {};
  const std::span pixels(static_cast<const Uint32*>(converted->pixels),
                         converted->w * converted->h);
  const Picture picture{
      SDL_CreateTextureFromSurface(renderer, converted),
      std::all_of(pixels.begin(), pixels.end(), [](Uint32 pixel) { return pixel >= 0xff000000; })};
  SDL_FreeSurface(converted);
  return picture;
}

Batch readBatch(std::istream& in, const Picture& picture) {
  Batch batch{picture, SDL_BLENDMODE_NONE, {}, {}};
  int blend = 0;
  bool unfaded = false;
  int quads = 0;
  in >> blend >> unfaded >> quads;
  if (!picture.opaque || !unfaded) batch.blend = static_cast<SDL_BlendMode>(blend);
  batch.corners.resize(4 * quads);
  in.ignore().read(reinterpret_cast<char*>(batch.corners.data()),
                   std::span(batch.corners).size_bytes());
  for (int quad = 0; quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back(4 * quad + corner);
  }
  return batch;
}

std::vector<Frame> readFrames(std::istream& in, SDL_Renderer* renderer, float density) {
  std::map<std::string, Picture> pictures;
  const auto pictureAt = [&](const std::string& path) {
    if (!pictures.contains(path)) pictures[path] = load(renderer, path, density);
    return pictures[path];
  };
  std::vector<Frame> frames;
  Frame frame;
  for (std::string word; in >> word;) {
    if (word == "show") {
      frames.push_back(std::exchange(frame, {}));
      continue;
    }
    std::string path;
    in >> std::quoted(path);
    Batch& batch = frame.emplace_back(readBatch(in, pictureAt(path)));
    if (batch.picture.texture == nullptr) return {};
    if (word == "paint") batch.target = pictureAt("").texture;
  }
  return frames;
}

void show(SDL_Renderer* renderer, const Frame& frame) {
  bool cleared = false;
  for (const Batch& batch : frame) {
    SDL_SetRenderTarget(renderer, batch.target);
    if (batch.target == nullptr && !std::exchange(cleared, true)) SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(batch.picture.texture, batch.blend);
    SDL_RenderGeometry(renderer, batch.picture.texture, batch.corners.data(),
                       static_cast<int>(batch.corners.size()), batch.triangles.data(),
                       static_cast<int>(batch.triangles.size()));
  }
  SDL_RenderPresent(renderer);
}

// Reading a pixel back waits for the drawing to end.
double timeToFinish(SDL_Renderer* renderer, const Frame& frame) {
  const auto start = std::chrono::steady_clock::now();
  show(renderer, frame);
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double residentMebibytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// As a program that draws on events alone would.
double shareOfACoreWhileStill(SDL_Renderer* renderer, const Frame& frame, double seconds) {
  using Clock = std::chrono::steady_clock;
  const double cpuBefore = bench::cpuSeconds();
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  SDL_Event event;
  for (auto now = start; now < end; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left) + 1) != 0 &&
        event.type == SDL_WINDOWEVENT) {
      show(renderer, frame);
    }
  }
  return (bench::cpuSeconds() - cpuBefore) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const bool still = argc == 4 && std::string_view(argv[2]) == "--still";
  std::ifstream recording(argc == 2 || still ? argv[1] : "", std::ios::binary);
  int width = 0;
  int height = 0;
  float density = 0;
  if (!(recording >> width >> height >> density) || density <= 0) {
    std::cerr << "Usage: glimmerwick-floor RECORDING [--still SECONDS]\n";
    return 2;
  }
  SDL_Renderer* renderer = openWindow(width, height);
  const auto frames =
      renderer != nullptr ? readFrames(recording, renderer, density) : std::vector<Frame>();
  if (frames.empty()) {
    std::cerr << "glimmerwick-floor: nothing to draw. " << SDL_GetError() << '\n';
    return 1;
  }

  show(renderer, frames.front());
  std::cout << "shown" << std::endl;
  for (const Frame& frame : frames) std::cout << timeToFinish(renderer, frame) << '\n';
  std::cout << "resident " << residentMebibytes() << '\n';
  if (still) {
    std::cout << "cpu " << shareOfACoreWhileStill(renderer, frames.back(), std::stod(argv[3]))
              << '\n';
  }
  SDL_Quit();
  return 0;
}
