#pragma once

// All that a screen's source file needs. Its header needs only Fwd.h.

#include "engine/ui/Button.h"
#include "engine/ui/Find.h"
#include "engine/ui/Grid.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
