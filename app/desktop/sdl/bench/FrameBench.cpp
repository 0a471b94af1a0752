// Times the desktop drawing of a full 9 x 9 board with its interface under SDL's software
// renderer, the slowest path the game can take, and the start-up until the first frame:
// headless, and through DesktopApp's window (under the dummy video driver unless one is set).
// With --game it times the real game's level 1 instead (GameFrameBench), --png then naming
// where its last frames go. With --idle SECONDS it measures a still map in a real window
// (IdleWindowBench; run it on an X display, e.g. under xvfb-run with SDL_VIDEODRIVER=x11).
//   tessera-frame-bench [frames] [--size WIDTHxHEIGHT] [--png PATH] [--game] [--idle SECONDS]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/sdl/DesktopApp.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "app/desktop/sdl/bench/GameFrameBench.h"
#include "app/desktop/sdl/bench/IdleWindowBench.h"
#include "app/desktop/sdl/bench/Percentile.h"
#include "app/render/ArtBook.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "platform/services/InstallLayout.h"

namespace {

using namespace tessera;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 9;
constexpr float kCell = 1.2f;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The position is relative to the parent. The object comes back by reference, so a caller can go
// on to scale it, size it or hang children on it.
GameObject& Sprite(World& world, std::string name, GameObject* parent, std::string picture, Vector3 at,
                   int order = 0) {
    GameObject* object = world.CreateGameObject(std::move(name), parent);
    object->transform().localPosition = at;
    object->AddComponent<SpriteRenderer>(std::move(picture)).sortingOrder = order;
    return *object;
}

GameObject& Label(World& world, GameObject* parent, std::string text, Vector2 at, int size) {
    GameObject* object = world.CreateGameObject("Label", parent);
    object->transform().SetAnchoredPosition(at);
    auto& label = object->AddComponent<TextLabel>(std::move(text));
    label.fontSize = size;
    label.outline = true;
    label.outlineColor = Color::FromBytes(148, 61, 95);
    return *object;
}

// Lays out 81 cells with a piece in each as plain sprites, with no level logic behind them. The
// sorting orders stack the layers: outline -1, cells 0, pieces 1, block and cage 3.
void BuildBoard(World& world) {
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<Camera>().orthographicSize = 10.0f;

    GameObject* board = world.CreateGameObject("GameField");
    // Centres the grid on the origin: -1.2 * 8 * 0.5 = -4.8, so columns run from -4.8 to 4.8. Rows
    // use -first, which puts row 0 at the top, y = 4.8, and row 8 at -4.8.
    const float first = -kCell * (kSide - 1) * 0.5f;
    const char* specials[] = {"", "", "", "/h", "", "/v", "", "/package", "", "/bomb", "", ""};
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Vector3 at{first + kCell * static_cast<float>(col),
                             -first - kCell * static_cast<float>(row), 0.0f};
            GameObject& cell = Sprite(world, "Square", board, (row + col) % 2 == 0 ? "cell/0" : "cell/1", at);
            const int index = row * kSide + col;
            // The picture follows from the index alone, so every run draws the same board. Index 3
            // (row 0, column 3) gives 21 % 6 = 3 and the suffix "/h", hence "piece/3/h". The
            // modulus 12 must match the length of specials.
            std::string piece = "piece/" + std::to_string((index * 7 + row) % 6) + specials[index % 12];
            // Index 40 is row 4, column 4, the middle of the board; its computed name is replaced.
            if (index == 40) piece = "piece/colorbomb";
            Sprite(world, "Item", &cell, piece, {0.0f, 0.0f, -0.1f}, 1).transform().localScale = {0.6f, 0.6f,
                                                                                                  1.0f};
        }
    }
    // Edges run along the top and bottom only. Their centres lie at y = 4.8 + 0.6 + 0.1 = 5.5 and
    // at -5.5, just past the border cells' own edge at 5.4.
    for (int col = 0; col < kSide; ++col) {
        Sprite(world, "Outline", board, "outline/edge",
               {first + kCell * static_cast<float>(col), -first + kCell * 0.5f + 0.1f, 0.0f}, -1);
        Sprite(world, "Outline", board, "outline/edge",
               {first + kCell * static_cast<float>(col), first - kCell * 0.5f - 0.1f, 0.0f}, -1);
    }
    // Both land on the bottom row: the block on the left corner cell at (-4.8, -4.8), the cage one
    // cell to its right at x = -3.6.
    Sprite(world, "Block", board, "block/single", {first, first, -0.2f}, 3);
    Sprite(world, "Cage", board, "block/wire", {first + kCell, first, -0.2f}, 3);
}

// Adds a panel with labels, a bar, stars and two buttons, so that the timed frames include text
// and stretched interface pictures as well as the board.
void BuildInterface(World& world) {
    GameObject* canvas = world.CreateGameObject("CanvasGlobal");
    GameObject& top = Sprite(world, "TopBar", canvas, "ui/panel", {0.0f, 820.0f, 0.0f});
    top.transform().sizeDelta = {1000.0f, 220.0f};
    Label(world, &top, "25", {-380.0f, 10.0f}, 90);
    Label(world, &top, "Score 12 340", {120.0f, 40.0f}, 46);
    GameObject& bar = Sprite(world, "Stars", &top, "ui/bar_fill", {120.0f, -40.0f, 0.0f});
    bar.transform().sizeDelta = {520.0f, 44.0f};
    bar.AddComponent<FillBar>().SetFillAmount(0.62f);
    for (int i = 0; i < 3; ++i) {
        // Stars stand at x = -80, 50 and 180 within the top bar; the first two are filled and the
        // third is empty.
        Sprite(world, "Star", &top, i < 2 ? "ui/star" : "ui/star_empty",
               {-80.0f + 130.0f * static_cast<float>(i), -40.0f, 0.0f})
            .transform()
            .sizeDelta = {70.0f, 70.0f};
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& boost =
            Sprite(world, "Boost", canvas, i == 0 ? "ui/button_primary" : "ui/button_secondary",
                   {-220.0f + 440.0f * static_cast<float>(i), -840.0f, 0.0f});
        boost.transform().sizeDelta = {360.0f, 150.0f};
        // The first button is interactable and the second is not, so both states are in the scene.
        boost.AddComponent<Button>().interactable = i == 0;
        Label(world, &boost, i == 0 ? "Play" : "Shop", {0.0f, 0.0f}, 64);
    }
}

// Asks the application to quit in its first update, so the loop ends after one frame drawn.
class QuitAfterFirstFrame : public Behaviour {
protected:
    // Needs services().application to be set, which WindowStartToFirstFrame does before it builds
    // the world.
    void Update() override { world().services().application->Quit(); }
};

// Times everything from constructing DesktopApp to the end of its loop, and returns -1 when the
// loop reports failure. The elapsed time is computed before the locals are destroyed, so teardown
// is not counted.
double WindowStartToFirstFrame() {
    const Clock::time_point start = Clock::now();
    // Declared before the world so that it is destroyed after it: the services the world is given
    // point into the app.
    DesktopApp app;
    Services services;
    services.audio = &app.audio();
    services.application = &app.application();
    World world(services);
    BuildBoard(world);
    BuildInterface(world);
    world.CreateGameObject("Quit")->AddComponent<QuitAfterFirstFrame>();
    if (app.Run(world) != 0) return -1.0;
    return Milliseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    int frames = 600;
    bool game = false;
    double idleSeconds = 0.0;
    std::string png;
    int width = 1080;
    int height = 1920;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--game") {
            game = true;
        } else if (argument == "--idle" && i + 1 < argc) {
            // The floor of 0.5 also makes "--idle 0" a positive time, which is what selects the
            // idle measurement below.
            idleSeconds = std::max(0.5, std::atof(argv[++i]));
        } else if (argument == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else if (argument == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else {
            // Whatever is not matched above is read as the frame count. At least one frame is
            // needed because Percentile must have a sample to return.
            frames = std::max(1, std::atoi(argv[i]));
        }
    }
    // Comes before the dummy drivers are set, so the idle run opens its window with the real video
    // driver. It also takes precedence over --game.
    if (idleSeconds > 0.0) return IdleWindowBench::Run(idleSeconds, InstallLayout::Levels());
    // The last argument 0 keeps a value already in the environment, so a caller can still choose a
    // real driver.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // This path draws at its own two sizes, so --size has no effect on it.
    if (game) return GameFrameBench::Run(frames, start, InstallLayout::Levels(), png);

    // ArtBook's constructor returns only once its painters have finished, so the time taken on the
    // next line covers all the painting.
    const ArtBook book;
    const Clock::time_point painted = Clock::now();
    World world;
    BuildBoard(world);
    BuildInterface(world);
    world.Step(1.0f / 60.0f);
    HeadlessFrame frame(width, height, book);
    frame.Draw(world);
    const Clock::time_point firstFrame = Clock::now();
    // Saves the first frame, after its time has been taken, so writing the file adds nothing to
    // the start-up figure.
    if (!png.empty() && !frame.SavePng(png)) std::fprintf(stderr, "could not write %s\n", png.c_str());

    std::vector<double> draws;
    draws.reserve(static_cast<std::size_t>(frames));
    // The step stays outside the timed span: these samples hold drawing alone.
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0f / 60.0f);
        const Clock::time_point before = Clock::now();
        frame.Draw(world);
        draws.push_back(Milliseconds(Clock::now() - before));
    }
    std::printf("frames: %d at %d x %d, software renderer\n", frames, width, height);
    std::printf("art painted in:        %8.2f ms\n", Milliseconds(painted - start));
    std::printf("start to first frame:  %8.2f ms\n", Milliseconds(firstFrame - start));
    // With the default 600 samples the median is sorted index 300 and the p99 is index 594.
    std::printf("draw median:           %8.3f ms\n", Percentile(draws, 0.5));
    std::printf("draw p99:              %8.3f ms\n", Percentile(draws, 0.99));
    // The window run is called here, after the headless samples are complete, so it cannot disturb
    // them. It builds an app and a world of its own.
    std::printf("window start to first frame (window, audio, art, one frame): %8.2f ms\n",
                WindowStartToFirstFrame());
    return 0;
}
