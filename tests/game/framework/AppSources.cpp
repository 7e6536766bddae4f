// The headless runner lives beside the executable's main; its tests build it in here.
#include "app/lumora/HeadlessRunner.cpp"
