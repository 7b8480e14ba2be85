// Leaving the page is one path: closing the window (the host's close hook), reloading for a
// switch of child or after deleting numbers, and the page being hidden or unloaded. Each runs
// the registered "before leaving" steps in the order they were registered, then waits until
// the storage has written everything back.
import { aktiverSpeicher, type Speicher, wegschreibenAbwarten } from "./speicher.js";

/** Sent on the window right before the page reloads, so media can let go of their players. */
export const NEULADEN_EREIGNIS = "klackerlo-neuladen";

const schritte: Array<() => void> = [];
let lauschend = false;

/**
 * Registers a step that runs before the page goes, such as saving what is still only in
 * memory. Steps are synchronous, so they also run inside "pagehide", and run in order.
 */
export function vorDemVerlassen(schritt: () => void): void {
  schritte.push(schritt);
  if (lauschend) return;
  lauschend = true;
  // Capture listeners run before the storage's own listeners, which then write at once.
  window.addEventListener("pagehide", schritteAusfuehren, { capture: true });
  document.addEventListener(
    "visibilitychange",
    () => {
      if (document.visibilityState === "hidden") schritteAusfuehren();
    },
    { capture: true },
  );
}

function schritteAusfuehren(): void {
  for (const schritt of schritte) {
    try {
      schritt();
    } catch {
      // One failing step must not keep the others from saving.
    }
  }
}

/** Runs the steps and waits until the storage (default: the active one) has written back. */
export async function verlassenVorbereiten(speicher: Speicher = aktiverSpeicher()): Promise<void> {
  schritteAusfuehren();
  await wegschreibenAbwarten(speicher);
}

/**
 * Prepares leaving, then reloads the page. Inside the host a reload does not wait for store
 * commands that were never sent, so every reload of the program goes through here.
 */
export async function seiteNeuLaden(speicher: Speicher = aktiverSpeicher()): Promise<void> {
  await verlassenVorbereiten(speicher);
  window.dispatchEvent(new Event(NEULADEN_EREIGNIS));
  location.reload();
}
