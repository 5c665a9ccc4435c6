#pragma once
// Pictures of bitmap (16), pixel-fill (39) and metafile (38) objects: a bitmap record keeps
// its picture PNG-compressed, with a decoded 24-bit copy for drawing; a metafile record keeps
// the metafile's own bytes.
#include <QByteArray>
#include <QImage>
#include <cstdint>

// The pixel format pictures are handed out in (24 bits per pixel).
inline constexpr QImage::Format kBitmapformat = QImage::Format_RGB888;

// PNG bytes of a picture at zlib level 0..9; empty for a null picture.
QByteArray bildalspng(const QImage& bild, int kompression);

// Corners, flag, and the picture in 24 bits (decoded once, then copied from the cache).
void getbitmap(std::int32_t p, QImage& bitmap, double& x1, double& y1, double& x2, double& y2,
               double& x3, double& y3, std::uint8_t& transparent);
// The picture for drawing; a picture without size leaves the cache invalid.
void bitmapzeichnenholen(std::int32_t p, QImage& bitmap, std::uint8_t& transparent);
// The 24-bit picture the record's stream was just encoded from becomes its drawing copy, so
// the first draw need not decode the stream again (PNG keeps every pixel); a picture of
// another format leaves the copy as it was.
void bitmapzeichenkopievorlegen(std::int32_t p, const QImage& bild);
void getbitmapecken(std::int32_t p, double& x1, double& y1, double& x2, double& y2, double& x3,
                    double& y3, std::uint8_t& transparent);
void getbitmapeckpunkte(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                        double& x3, double& y3);
void setbitmapeckpunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                        double y3);
void settransparenterhintergrund(std::int32_t p, std::uint8_t flag);
// Replaces the picture (PNG level 9); the cache becomes invalid. The picture is taken over.
void setbitmap(std::int32_t p, QImage bitmap);
// The whole mask stream; result: the mask-present byte.
std::uint8_t getbitmapmaske(std::int32_t p, QByteArray& stream);
// A new picture decoded from the mask stream (null when there is none).
QImage bitmapmaskeladen(std::int32_t p);
// With a picture: stores it as the mask, mask present and transparent background 1.
// With a null picture: both bytes 0, the stream stays.
void setbitmapmaske(std::int32_t p, QImage maske);
bool hatbitmapmaske(std::int32_t p);

// Corners, and the metafile's bytes.
void getmetafile(std::int32_t p, QByteArray& metafile, double& x1, double& y1, double& x2,
                 double& y2, double& x3, double& y3);
void getmetafileeckpunkte(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                          double& x3, double& y3);
void setmetafileeckpunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                          double y3);
