#pragma once
// The texts that Qt itself makes (shortcut names, standard buttons, the context menu of an edit)
// in German, as the rest of the interface, whatever language the user's desktop speaks.

// Installs Qt's own German translations, found where this Qt keeps its translation files. Without
// them (the package is not installed) Qt's English texts remain. Call once, after the
// application object exists.
void Qt_Texte_Deutsch();
