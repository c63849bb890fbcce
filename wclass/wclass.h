#pragma once
// Our small GUI class library: everything the program uses, without Qt in sight.
#include "wclass/wanwendung.h"
#include "wclass/wbitmap.h"
#include "wclass/wdialoge.h"
#include "wclass/wereignis.h"
#include "wclass/wfenster.h"
#include "wclass/wmeldezeile.h"
#include "wclass/wmenue.h"
#include "wclass/wplattform.h"
#include "wclass/wsteuerelemente.h"
#include "wclass/wtimer.h"
#include "wclass/wtypen.h"
