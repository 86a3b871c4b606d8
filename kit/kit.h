// Everything a sketch needs: a base class, a window, drawing calls and a little arithmetic.
#pragma once

#include "app/ofBaseApp.h"
#include "app/runner.h"
#include "graphics/drawing.h"
#include "utils/numbers.h"
#include "window/ofAppGlutWindow.h"
