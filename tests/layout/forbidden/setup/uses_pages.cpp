// The headless setup library may not use its pages.
#include "setup/pages/midisetup.h"
