// Entry of the document. The start flow and the practice screen hook in here.
const seite = document.getElementById("seite");
if (seite == null) throw new Error("Element fehlt: seite");
seite.textContent = "Klackerlo";
