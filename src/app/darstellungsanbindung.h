#pragma once
class TFenster;

// Install every entry of the renderer's bundles: `renderkontext()` (render/rendercontext.h),
// `statusdienste()` (render/statusanzeige.h), `figurdienste()` (render/ansichtzustand.h),
// `ansichtdienste()` (render/ansicht.h), and the renderer's loose hooks.
void renderkontextanbinden(TFenster *f);
void statusdiensteanbinden(TFenster *f);
void figurdiensteanbinden(TFenster *f);
void ansichtdiensteanbinden(TFenster *f);
// auswahlumrissezeichnenhook, transparenzpruefenhook, bitmapmarkierenhook, bitmapausgrauenhook,
// eingabefenstercursorhook
void renderhakenanbinden(TFenster *f);
