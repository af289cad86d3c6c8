// The whole graphics layer with the GDI+ meaning, for the views.
#pragma once

#include "platform/qt/CDC.h"
#include "platform/qt/GdiplusBase.h"
#include "platform/qt/GdiplusMatrix.h"
#include "platform/qt/GdiplusObjetos.h"
#include "platform/qt/Graphics.h"
