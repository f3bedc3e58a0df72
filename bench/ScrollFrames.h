#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>

#include "platform/ui/CGContext.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/ViewRenderer.h"

// Times one frame of scrolling per iteration: the list moves by `step` points between `start` and
// `start + span` (back and forth), the window is laid out, and the whole 375×667 screen is drawn
// at 2× with the render pass. Reports how many cells were on screen.
inline void runScrollFrames(
    benchmark::State& state, UIWindow& window, UITableView& list, CGFloat start, CGFloat span, CGFloat step)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    CGContext context(cr);

    CGFloat offset = start;
    CGFloat direction = 1;
    for (auto _ : state) {
        offset += direction * step;
        if (offset >= start + span || offset <= start)
            direction = -direction;
        list.setContentOffset({ 0, offset });
        window.layoutIfNeeded();
        ViewRenderer::render(window, context);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    state.counters["cells"] = static_cast<double>(list.visibleCells().size());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
