#pragma once

#include "platform/picture/Picture.h"

class PictureInput;
class QSize;

// The pictures of Autodesk Animator Pro, from Autodesk's "Animator Pro File
// Formats" (little-endian numbers):
//
// PIC (and its masks): a 64-byte header (the file's size, 0x9500, width,
// height, offsets, a user number, bits a pixel: 8, or 1 for a mask), then
// blocks, each its size (header included), its kind (0 the palette: a
// version word and 256 colours of red, green, blue from 0 to 255; 1 the
// pixels, a byte each, rows top first; 2 a mask's bits, eight pixels a byte,
// the leftmost in the high bit) and its data.
//
// CEL: an animation of one frame in the FLC layout: a 128-byte header (the
// file's size, 0xAF12 (0xAF11 for the older FLI), frames, width, height,
// depth 8, ..., at 80 the offset of the first frame), chunks of an optional
// prefix (0xF100: where the cel sits) and the frame (0xF1FA) made of
// sub-chunks, each its size and its kind: a palette (4: colours from 0 to
// 255; 11: from 0 to 63; both as packets of a count of colours to skip and
// a count to change, 0 meaning 256), the pixels as byte runs (15: each row
// a count byte, then packets, a positive count repeating the next byte, a
// negative one followed by that many bytes), as they are (16), or all of
// colour 0 (13).
//
// Each is read row by row at the size shown; a file cut short, corrupt, or
// beyond PictureLimits.h gives a null image.
Picture DecodeAnimatorProPicture(PictureInput& in, QSize shownWithin);
Picture DecodeAnimatorProCel(PictureInput& in, QSize shownWithin);
