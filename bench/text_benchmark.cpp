// Laying out a 2,000-character paragraph in 600 pixels, with the advance
// cache and with the whole portion measured again at every character, and
// drawing it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/system_memory_surface.h"
#include "media/text/surface_dc.h"
#include "media/text/text_manager.h"
#include "platform/host/gdi_font.h"

namespace {

// Each step of 7 through the 16 words shares no factor with 16, so i = 0, 1, 2, 3 picks words 0,
// 7, 14, 5, and all sixteen appear before the order repeats.
std::string Paragraph()
{
    const std::string words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit",
                                 "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore", "magna"};
    std::string text;
    for (int i = 0; text.size() < 2000; ++i)
        text += words[(i * 7) % 16] + " ";
    // The loop ends at the first length of 2000 or more, so the tail is cut here, possibly inside
    // a word.
    text.resize(2000);
    return text;
}

void Layout(benchmark::State& state, bool cache, bool draw)
{
    // Static because the manager is given only the c_str() pointer: the characters must stay in
    // place for as long as it draws.
    static const std::string text = Paragraph();
    Vezaziz::CSystemMemorySurface surface(640, 480, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g5b5));
    CSurfaceDC dc(surface);
    CTextManager manager;
    manager.Initialize(VORNTD_VERSION);
    manager.Font().Height() = 16;
    manager.Font().Width() = 0;
    HFONT font = manager.Font().Create();
    manager.Font().Use(dc.Get(), font);
    // From 20 to 620 is the 600 pixel line width, centred on the 640 pixel surface.
    manager.Page().area = RECT{20, 0, 620, 480};
    manager.Format().hformat = VTD_hjustify;
    manager.Text().text = text.c_str();
    manager.Text().textlen = static_cast<int>(text.size());
    manager.MeasureCache() = cache;
    manager.DisplayOn() = draw;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.DrawTextA(dc.Get(), nullptr));
    // kIsRate divides the total by the elapsed time: 10 iterations count 20,000 characters.
    state.counters["chars/s"] = benchmark::Counter(double(text.size()) * state.iterations(), benchmark::Counter::kIsRate);
    DeleteObject(font);
}

void BM_LayoutCached(benchmark::State& state) { Layout(state, true, false); }
void BM_LayoutRemeasured(benchmark::State& state) { Layout(state, false, false); }
void BM_LayoutAndDraw(benchmark::State& state) { Layout(state, true, true); }

BENCHMARK(BM_LayoutCached);
BENCHMARK(BM_LayoutRemeasured);
BENCHMARK(BM_LayoutAndDraw);

} // namespace
