// A page library may not use the application frame nor another page library.
#include "app/maincontent.h"
#include "show/scenes.h"
