// A small stand-in for the practice screen: it shows who practises and offers the switch.
// The start flow has already filled "kind-name" and wired "kind-wechseln".
import "./platzhalter.css";

/** Shows the stand-in screen. */
export function bildschirmZeigen(): void {
  const buehne = document.querySelector<HTMLElement>("main.buehne");
  if (buehne == null) throw new Error("Element fehlt: buehne");
  buehne.hidden = false;
}
