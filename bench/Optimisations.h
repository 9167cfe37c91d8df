// SPDX-License-Identifier: MIT
// The program's optimisations that cpu_probe can leave out, each named once:
// cpu_probe refuses a name not in this list, and bench_cpu makes its
// "Without..." rows and their savings from it.
#pragma once

#include <cstring>
#include <optional>
#include <string>

enum class Optimisation {
    GlyphRuns,  // cell texts as glyph runs, not laid out by the style
    GlyphTiles, // those runs copied from the pixels their glyphs left before
    CellGrid,   // grid lines filled by the cells, not stroked by the view
    CellLoop,   // cells painted by the table's loop, row panels only where painted
    LabelSize,  // the status label resized only when its caption may need it
};

struct OptimisationName {
    Optimisation optimisation;
    const char *argument; // in cpu_probe's list of those left out
    const char *name;     // in bench_cpu's rows: "Without" + name
};

inline constexpr OptimisationName optimisations[] = {
    {Optimisation::GlyphRuns, "glyphruns", "GlyphRuns"},
    {Optimisation::GlyphTiles, "glyphtiles", "GlyphTiles"},
    {Optimisation::CellGrid, "cellgrid", "CellGrid"},
    {Optimisation::CellLoop, "cellloop", "CellLoop"},
    {Optimisation::LabelSize, "labelsize", "LabelSize"},
};

inline std::optional<Optimisation> optimisationNamed(const std::string &argument)
{
    for (const OptimisationName &o : optimisations)
        if (argument == o.argument)
            return o.optimisation;
    return std::nullopt;
}

// cpu_probe's argument leaving out every optimisation.
inline std::string allOptimisations()
{
    std::string all;
    for (const OptimisationName &o : optimisations) {
        if (!all.empty())
            all += ',';
        all += o.argument;
    }
    return all;
}
