// The question before a child's profile and data are deleted.
import { element } from "./el.dom.js";
import type { Kind } from "./kind.js";

/** Opens the delete dialog for the child; true when it was closed with "Löschen". */
export function loeschenBestaetigen(kind: Kind): Promise<boolean> {
  const dialog = element<HTMLDialogElement>("dialog-kind-loeschen");
  element("kind-loeschen-text").textContent =
    "Alles von " + kind.name + " ist danach weg: Mumpel, Fortschritt und Einstellungen. Das lässt sich nicht rückgängig machen.";
  dialog.returnValue = "";
  return new Promise((fertig) => {
    dialog.addEventListener("close", () => fertig(dialog.returnValue === "loeschen"), { once: true });
    dialog.showModal();
    // The harmless answer has the focus, so a hasty Enter deletes nothing.
    dialog.querySelector<HTMLButtonElement>('button[value="abbrechen"]')?.focus();
  });
}
