#ifndef MORVIKPOLARITEIT_H
#define MORVIKPOLARITEIT_H

class wxBitmapButton;

// The entry form's sign button shows the sign Apply uses now (its normal
// and its disabled picture alike).
void morvikToonPolariteit(wxBitmapButton* knop, bool positief);

#endif
