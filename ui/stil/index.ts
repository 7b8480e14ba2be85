// The look of the page. grund.css (fonts, colour and shape tokens), stil.css (the page, the
// header, the common dialog look), kinderwahl.css (the chooser) and fuss.css (the footer and
// the page's layout by window size) come first through index.html; this module
// brings the practice screen's sheets in their cascade order, which the rules rely on: the
// screen (its frame, Mumpel's corner, the sheet, the choice row), the keyboard (with its
// weak-key colouring), the dialogs (with the result, the settings and the practice report),
// the sizes by window (they adjust the rules before them) and the start page (with the card of
// the child's way), the scene of a new stage, and last the software look, which wins over
// every shadow it flattens.
import "./buehne.css";
import "../bildschirm/mumpelecke.css";
import "../blatt/blatt.css";
import "../wahl/wahlzeile.css";
import "../tastatur/tastatur.css";
import "../tastatur/wohaktes.css";
import "../dialoge/dialoge.css";
import "../dialoge/ergebnis.css";
import "../dialoge/einstellungen.css";
import "../dialoge/bericht.css";
import "./groessen.css";
import "../startseite/startseite.css";
import "../startseite/weg.css";
import "../bildschirm/stufenszene.css";
import "./software.css";
