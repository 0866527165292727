// The headless link may not use its own connection page.
#include "link/page/connectpage.h"
