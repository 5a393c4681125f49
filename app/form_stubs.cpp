// Placeholders for the clicks that start the game library's operations; the
// game library replaces this file with the real handlers.
#include "app/form1.h"

void TForm1::Image1Click() {}

void TForm1::ImagemClick() {}
