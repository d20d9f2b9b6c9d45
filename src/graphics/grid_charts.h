// The aspect and midpoint grid as a picture (-g, -m): one chart's triangles
// of aspects and midpoints about a diagonal of its objects, or the table of
// two charts kept apart.
#pragma once

// The aspects below the diagonal and the midpoints above it (-Xi the other
// way round), gridCells cells along each side.
void DrawAspectGrid();
// Chart 1's objects down the left, chart 2's along the top; aspects, or
// midpoints when -Xi and the grid's configuration switch differ.
void DrawRelationshipGrid();
