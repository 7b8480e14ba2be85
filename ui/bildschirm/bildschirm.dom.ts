// The practice screen, loaded once the child's storage is active: its styles, the controller and
// the views and dialogs around it.
import "../stil/index.js";
import { element } from "../../profiles/el.dom.js";
import { imHost } from "../../storage/host.js";
import { vorDemVerlassen } from "../../storage/verlassen.dom.js";
import { EinstellungsDialog } from "../../settings/index.dom.js";
import { Eingabe } from "../blatt/index.dom.js";
import { Berichtsdialog, EigenerTextDialog, ZahlenLoeschenDialog } from "../dialoge/index.dom.js";
import { Steuerung } from "./steuerung.dom.js";

/** Builds the practice screen and shows the start page. */
export function bildschirmZeigen(): Steuerung {
  const steuerung = new Steuerung({ imHost: imHost() });

  const eingabe = new Eingabe({
    zeichenTippen: (z) => steuerung.zeichenTippen(z),
    zurueckNehmen: () => steuerung.zurueckNehmen(),
    escapeTaste: () => steuerung.escapeTaste(),
    sprechen: (satz, grund, id) => steuerung.sprechen(satz, grund, id),
    feststelltaste: (an) => steuerung.feststelltaste(an),
  });
  steuerung.fokussieren = () => eingabe.fokussieren();

  const eigene = new EigenerTextDialog(
    {
      eigeneTexte: steuerung.eigeneTexte,
      eigenenTextUeben: (id) => steuerung.eigenenTextUeben(id),
      wahlZeileBauen: () => steuerung.auswahl.zeileBauen(),
      eingabeFokussieren: () => steuerung.eingabeFokussieren(),
    },
    { imHost: imHost() },
  );
  steuerung.eigeneOeffnen = (frisch) => (frisch ? eigene.eigeneTexteOeffnen() : eigene.wiederZeigen());

  const loeschen = new ZahlenLoeschenDialog({ vorDemLoeschen: () => steuerung.verwerfen() });
  new EinstellungsDialog({
    stimme: steuerung.stimme,
    einstellungen: () => steuerung.einstellungen,
    stufe: () => steuerung.stufe,
    uebernommen: (neu) => steuerung.einstellungenUebernehmen(neu),
    abgebrochen: () => steuerung.eingabeFokussieren(),
    zahlenLoeschen: () => loeschen.oeffnen(),
  });

  const bericht = new Berichtsdialog();
  element("knopf-bericht").addEventListener("click", () =>
    bericht.oeffnen({
      name: (document.getElementById("kind-name")?.textContent ?? "").trim(),
      verlauf: steuerung.verlauf,
      fortschritt: steuerung.fortschritt,
      statistik: steuerung.statistik,
      ziel: steuerung.zielGenauigkeit,
      jetzt: steuerung.jetzt(),
    }),
  );

  // Keystrokes booked since the last saving point are saved whenever the page goes: the window
  // closes, the page reloads (switching child, deleting numbers) or is hidden.
  vorDemVerlassen(() => steuerung.offenesSichern());

  steuerung.begruessen();
  return steuerung;
}
