#include "model/Parameter.h"
