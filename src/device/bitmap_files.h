// The graphics output file: opened once per run (its name asked on the console
// when -Xo gave none), each finished band or page written to it, closed after
// the last. Bitmaps are written as X11 bitmaps, an ASCII picture or a Windows
// BMP file, the only layout that can be written band by band; PostScript and
// metafile files are finished by their own writers.
#pragma once

#include <cstdio>

// Opens graphicsFile for writing; asks for a name until a file can be
// created (a typed name of the -o file or of the open -os file counts as one
// that cannot). False when file output is forbidden (-0o): nothing is opened.
bool OpenGraphicsFile();
// Writes the band or page just drawn; closes the file after the last one,
// and only then does it replace a file of its name. False when the file
// could not be written whole (the error is shown), or when the metafile
// outgrew its buffer (then nothing is written); a file of its name then
// stays as it was.
bool WriteGraphicsFile();
// Closes and removes the file opened for a run that draws nothing.
void AbandonGraphicsFile();
// The file that the graphics output of this pass writes, when -Xo named it;
// null when the pass writes none or asks for the name.
const char* GraphicsFileOfPass();

// The bitmap writers. layout is N, C or V.
void WriteX11Bitmap(FILE* file, const char* name, char layout);
void WriteAsciiBitmap(FILE* file);
void WriteBmpBitmap(FILE* file);
