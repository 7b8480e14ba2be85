// The look of the page. grund.css (fonts, colour and shape tokens) and stil.css (the page, the
// header, the chooser, the common dialog look) come first through index.html; this module
// brings the practice screen's sheets in their cascade order, which the rules rely on: the
// screen, the keyboard, the dialogs, the sizes by window (they adjust the rules before them)
// and the start page, and last the software look, which wins over every shadow it flattens.
import "./buehne.css";
import "../tastatur/tastatur.css";
import "../dialoge/dialoge.css";
import "./groessen.css";
import "../startseite/startseite.css";
import "./software.css";
