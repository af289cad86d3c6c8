// dremix: combined deflection, combination and design dialogs and the commands that open them.
#include <gtest/gtest.h>
