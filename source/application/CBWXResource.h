#pragma once

// The localised texts moved to the data layer, where every layer may use them.
#include "data/CBWXResource.h"
