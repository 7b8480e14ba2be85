// The thirty built-in copy texts, from about 600 to about 1800 characters in six steps.

/** One copy text: built-in or the child's own. */
export interface Vorlage {
  /** A lower-case slug for a built-in text, "eigen-" and a number for an own one. */
  readonly id: string;
  /** The title shown in lists and above a copy. */
  readonly titel: string;
  /** The text, its paragraphs separated by a single newline; never empty. */
  readonly text: string;
}

// Each text is kept as its list of paragraphs, which keeps the source readable.
function vorlage(id: string, titel: string, absaetze: readonly string[]): Vorlage {
  return Object.freeze({ id, titel, text: absaetze.join("\n") });
}

/** The built-in copy texts in catalog order. */
export const VORLAGEN: readonly Vorlage[] = Object.freeze([
  vorlage("igel-herbst", "Der Igel im Herbst", [
    "Wenn die Tage im Herbst kürzer werden, hat der Igel viel zu tun. Er muss sich ein dickes Fettpolster anfressen, denn bald beginnt sein langer Winterschlaf. Nachts sucht er im Garten nach Käfern, Würmern und Schnecken.",
    "Am Tag sammelt er trockenes Laub, Moos und kleine Zweige. Daraus baut er unter einer Hecke oder in einem Laubhaufen ein warmes Nest. Dort rollt er sich zusammen, wenn der erste Frost kommt.",
    "Du kannst dem Igel helfen: Lass im Herbst einen Haufen Blätter in einer ruhigen Ecke liegen. Gib ihm niemals Milch, denn die verträgt er nicht. Frisches Wasser in einer Schale ist viel besser.",
  ]),
  vorlage("bibliothek", "Die Bibliothek", [
    "Jeden Donnerstag gehe ich nach der Schule in die Bibliothek unserer Stadt. Sie liegt neben dem Rathaus und hat große Fenster, durch die viel Licht auf die Regale fällt. Am Eingang begrüßt mich immer Frau Berger, die hier arbeitet.",
    "In der Kinderecke gibt es bunte Sitzkissen. Dort lese ich am liebsten Bücher über Tiere und Ritter. Manchmal schaue ich mir auch einen Atlas mit fremden Ländern an.",
    "Mit meinem Leseausweis darf ich fünf Bücher für drei Wochen ausleihen. Ich lege sie auf den Tresen, und Frau Berger scannt sie ein. Zu Hause lese ich abends im Bett, bis Mama das Licht ausmacht.",
  ]),
  vorlage("fahrradhelm", "Mein Fahrradhelm", [
    "Zu meinem Geburtstag habe ich einen neuen Fahrradhelm bekommen. Er ist rot und hat Streifen, die im Dunkeln leuchten. Seitdem trage ich ihn bei jeder Fahrt, auch wenn ich nur kurz zum Bäcker fahre.",
    "Mein Vater hat mir gezeigt, wie der Helm richtig sitzt. Er muss gerade auf dem Kopf liegen und die Stirn bedecken. Die Riemen bilden unter den Ohren ein kleines Dreieck, und zwischen Kinn und Schnalle passen genau zwei Finger.",
    "Ein Helm schützt den Kopf, wenn man stürzt. Deshalb darf er nicht wackeln. Nach einem harten Sturz braucht man einen neuen, auch wenn man außen keinen Kratzer sieht.",
  ]),
  vorlage("schnee-schippen", "Schnee schippen", [
    "In der Nacht hat es so viel geschneit, dass unser Auto unter einer weißen Decke verschwunden ist. Am Morgen liegt der Schnee fast bis zu den Knien. Meine Schwester und ich ziehen dicke Jacken, Mützen und Handschuhe an.",
    "Opa gibt uns zwei Schaufeln aus dem Keller. Zuerst räumen wir den Weg vor dem Haus frei, damit der Briefträger nicht ausrutscht. Der Schnee ist schwer, und schon bald sind unsere Wangen ganz rot.",
    "Danach helfen wir der alten Nachbarin Frau Kühnel. Sie freut sich sehr und bringt uns heißen Kakao. Aus dem restlichen Schnee bauen wir einen großen Schneemann mit einer Möhre als Nase.",
  ]),
  vorlage("regenbogen", "Wie ein Regenbogen entsteht", [
    "Ein Regenbogen erscheint nur, wenn gleichzeitig die Sonne scheint und Regen fällt. Dabei steht die Sonne hinter dir und die Regenwolke vor dir. Man sieht ihn deshalb meist am Morgen oder am Nachmittag.",
    "Das Sonnenlicht sieht weiß aus, aber eigentlich stecken alle Farben darin. Wenn ein Lichtstrahl in einen Regentropfen fällt, wird er gebrochen und in seine Farben zerlegt. Im Tropfen wird er gespiegelt und tritt wieder aus.",
    "So entsteht ein Bogen aus Rot, Orange, Gelb, Grün, Blau und Violett. Rot ist immer außen, Violett innen. Mit einem Gartenschlauch kannst du an einem sonnigen Tag selbst einen machen.",
  ]),
  vorlage("bahnhof", "Am Bahnhof", [
    "Am Samstag fahren wir mit dem Zug zu meiner Oma nach Bonn. Wir sind schon um 8:40 Uhr am Bahnhof, denn unser Zug fährt um 9:05 Uhr ab. In der Halle riecht es nach frischen Brezeln und Kaffee.",
    "Auf der großen Anzeigetafel suchen wir unseren Zug. Dort steht: Gleis 7, Abfahrt 9:05 Uhr. Papa meint, dass wir noch 20 Minuten Zeit haben. Also kaufen wir uns eine Zeitung und ein Wasser für die Fahrt.",
    "Dann gehen wir die Treppe hinauf zum Bahnsteig. Eine Stimme aus dem Lautsprecher sagt, dass der Zug 5 Minuten Verspätung hat. Ich bleibe hinter der weißen Linie stehen, denn die Züge fahren sehr schnell ein.",
    "Endlich kommt der Zug. Er ist fast 200 Meter lang, und wir müssen bis zum Wagen 12 laufen. Ich finde unsere Plätze am Fenster. Um 9:10 Uhr rollt der Zug los, und ich winke dem Bahnhof zum Abschied.",
  ]),
  vorlage("sterne", "Der Sternenhimmel", [
    "In einer klaren Nacht kann man am Himmel unzählige Sterne sehen. Am besten klappt das weit weg von der Stadt, wo keine Straßenlampen stören. Die Augen brauchen ein paar Minuten, bis sie sich an die Dunkelheit gewöhnt haben.",
    "Sterne sind riesige Kugeln aus glühendem Gas, so wie unsere Sonne. Sie wirken nur klein, weil sie so weit weg sind. Ihr Licht ist oft viele Jahre unterwegs, bis es bei uns ankommt.",
    "Schon vor langer Zeit haben Menschen Bilder in den Sternen gesehen. Diese Sternbilder haben Namen wie Großer Wagen, Orion oder Kassiopeia. Der Große Wagen besteht aus sieben hellen Sternen.",
    "Manche Lichtpunkte am Himmel sind gar keine Sterne: Das sind Planeten wie Venus oder Mars. Sie funkeln nicht, sondern leuchten ruhig. Mit etwas Glück siehst du eine Sternschnuppe. Dann darfst du dir etwas wünschen.",
  ]),
  vorlage("freibad", "Ein Tag im Freibad", [
    "Endlich sind Sommerferien, und es ist schon am Morgen richtig heiß. Ich packe meine Badehose, ein großes Handtuch und Sonnencreme in die Tasche. Dann fahre ich mit meinem Freund Jonas zum Freibad am Stadtrand.",
    "An der Kasse ist schon eine lange Schlange. Drinnen suchen wir uns einen Platz im Schatten unter einer alten Kastanie. Bevor wir ins Wasser gehen, cremen wir uns gut ein.",
    "Das Wasser ist am Anfang ganz schön kalt. Wir schwimmen einige Bahnen und springen dann vom Startblock. Jonas traut sich sogar auf das hohe Sprungbrett. Ich springe lieber vom Beckenrand und spritze alle nass.",
    "Zur Mittagszeit holen wir uns Pommes und ein Eis am Kiosk. Danach spielen wir Ball auf der Wiese und gehen immer wieder ins Wasser. Am Abend sind wir müde und haben rote Nasen, aber es war ein wunderbarer Tag.",
  ]),
  vorlage("kuerbissuppe", "Kürbissuppe kochen", [
    "Im Herbst gibt es auf dem Markt Kürbisse in allen Größen und Farben. Für unsere Suppe kaufen wir einen Hokkaido-Kürbis. Ihn muss man nicht schälen, weil seine Schale beim Kochen weich wird.",
    "Zu Hause waschen wir den Kürbis und schneiden ihn mit einem großen Messer in zwei Hälften. Das macht Papa, denn die Schale ist hart. Mit einem Löffel kratzen wir die Kerne heraus. Dann schneiden wir das Fruchtfleisch in kleine Würfel.",
    "Im Topf dünsten wir eine Zwiebel in Öl an. Danach kommen die Kürbiswürfel dazu, und wir gießen alles mit Gemüsebrühe auf. Die Suppe muss etwa zwanzig Minuten köcheln, bis der Kürbis weich ist.",
    "Zum Schluss püriert Mama alles mit dem Stabmixer. Wir geben einen Schuss Sahne, Salz und Pfeffer hinzu. Die Suppe ist leuchtend orange und schmeckt himmlisch. Dazu essen wir frisches Brot.",
  ]),
  vorlage("papierflieger", "Papierflieger falten", [
    "Für einen guten Papierflieger brauchst du nur ein Blatt Papier. Am besten eignet sich ein normales Blatt aus dem Drucker. Lege es hochkant vor dich auf den Tisch.",
    "Falte das Blatt zuerst der Länge nach in der Mitte und klappe es wieder auf. Nun knickst du die oberen Ecken zur Mittellinie hin, sodass oben eine Spitze entsteht. Streiche alle Kanten mit dem Fingernagel glatt.",
    "Jetzt faltest du die schrägen Kanten noch einmal zur Mitte. Danach klappst du den Flieger an der Mittellinie zusammen. Zum Schluss knickst du auf beiden Seiten einen Flügel nach unten, sodass sie gerade nach außen zeigen.",
    "Dann kommt der spannende Teil: der erste Flug. Halte den Flieger unten fest und wirf ihn sanft nach vorn. Stürzt er gleich ab, biege die hinteren Flügelkanten ein wenig nach oben. So fliegt er weiter und ruhiger.",
  ]),
  vorlage("brot", "Brot backen", [
    "Am Wochenende backen Papa und ich zusammen ein Brot. Dafür brauchen wir nur wenige Zutaten: Mehl, Wasser, Hefe, Salz und ein wenig Zucker. Zuerst wasche ich mir die Hände und binde eine Schürze um.",
    "Die Hefe lösen wir in lauwarmem Wasser mit dem Zucker auf. Das Wasser darf nicht zu heiß sein, sonst sterben die Hefepilze. Dann geben wir Mehl und Salz in eine große Schüssel, gießen das Hefewasser dazu und rühren alles mit einem Kochlöffel um.",
    "Jetzt kommt die schönste Arbeit: das Kneten. Ich drücke den Teig mit beiden Händen, falte ihn und drücke wieder, bis er glatt ist und nicht mehr klebt. Danach legen wir ein Tuch über die Schüssel. An einem warmen Ort geht der Teig in einer Stunde doppelt so hoch auf.",
    "Nun formt Papa einen runden Laib und ritzt mit dem Messer ein Muster hinein. Das Brot backt etwa vierzig Minuten im heißen Ofen. Bald duftet die ganze Wohnung herrlich. Wenn man auf die Unterseite klopft und es hohl klingt, ist es fertig. Am liebsten esse ich die warme Kruste mit Butter.",
  ]),
  vorlage("schulgarten", "Den Schulgarten anlegen", [
    "Hinter unserer Schule gibt es eine Wiese, die lange niemand genutzt hat. In diesem Frühjahr wollen wir dort mit unserer Klasse einen Schulgarten anlegen. Unser Hausmeister hat uns Spaten, Harken und Gießkannen besorgt.",
    "Zuerst stechen wir den Rasen ab und lockern die Erde gründlich auf. Das ist anstrengend, und wir wechseln uns in kleinen Gruppen ab. Steine und Wurzeln sammeln wir in einem Eimer. Danach mischen wir Kompost unter, damit die Pflanzen genug Nährstoffe bekommen.",
    "Dann teilen wir den Garten in Beete ein und legen schmale Wege dazwischen an. In ein Beet säen wir Radieschen und Möhren, in ein anderes setzen wir Salate und Kohlrabi. Am Rand pflanzen wir Sonnenblumen und Ringelblumen, weil sie Bienen und Hummeln anlocken.",
    "Jede Woche hat eine andere Gruppe Gartendienst. Sie gießt alle Beete, zupft das Unkraut und schaut nach, ob Schnecken an den Blättern knabbern. Nach einigen Wochen können wir die ersten Radieschen ernten. Sie sind ein bisschen scharf, aber sie schmecken besser als gekaufte.",
  ]),
  vorlage("reifen", "Einen Reifen flicken", [
    "Auf dem Heimweg merke ich, dass mein Fahrrad plötzlich holpert. Der Hinterreifen ist platt. Zu Hause holen mein großer Bruder und ich das Flickzeug aus dem Keller. Darin sind Flicken, Kleber, Schleifpapier und drei Reifenheber.",
    "Zuerst stellen wir das Fahrrad auf Sattel und Lenker. Dann lassen wir die restliche Luft aus dem Schlauch und nehmen das Rad aus dem Rahmen. Mit den Reifenhebern ziehen wir den Mantel vorsichtig von der Felge und holen den Schlauch heraus.",
    "Nun müssen wir das Loch finden. Wir pumpen den Schlauch etwas auf und halten ihn Stück für Stück in eine Schüssel voll Wasser. Dort, wo kleine Blasen hochsteigen, ist das Loch. Mein Bruder markiert die Stelle mit einem Stift und raut sie mit dem Schleifpapier auf.",
    "Jetzt kommt es auf Geduld an: Der Kleber muss ein paar Minuten trocknen, bevor wir den Flicken fest aufdrücken. Danach tasten wir den Mantel innen ab, denn oft steckt dort noch eine Scherbe. Zum Schluss bauen wir alles wieder ein und pumpen den Reifen auf. Er hält.",
  ]),
  vorlage("hund", "Was ein Hund braucht", [
    "Seit dem Sommer wohnt bei uns ein kleiner Hund aus dem Tierheim. Er heißt Bruno und hat ein braunes, struppiges Fell. Vorher haben wir lange darüber gesprochen, denn ein Hund ist kein Spielzeug. Er braucht jeden Tag viel Zeit und Aufmerksamkeit.",
    "Bruno muss mehrmals am Tag nach draußen, auch wenn es regnet oder schneit. Morgens geht Papa mit ihm, nach der Schule bin ich dran. Auf langen Spaziergängen kann er schnüffeln, rennen und andere Hunde treffen. Das ist für ihn ebenso wichtig wie sein Futter.",
    "Futter bekommt er zweimal am Tag, und in seinem Napf ist immer frisches Wasser. Schokolade und Weintrauben darf er nie fressen, denn sie sind für Hunde giftig. Einmal im Jahr geht es zum Tierarzt, der ihn untersucht und impft.",
    "Außerdem braucht ein Hund Regeln. In der Hundeschule lernt Bruno, auf seinen Namen zu hören und an der Leine nicht zu ziehen. Für jede Übung bekommt er ein kleines Leckerli. Am Abend liegt er müde in seinem Korb, und ich streichle ihm über den Kopf.",
  ]),
  vorlage("gewitter", "Wie ein Gewitter entsteht", [
    "An heißen Tagen steigt warme, feuchte Luft vom Boden auf. Oben ist es kälter, und der Wasserdampf wird zu winzigen Tröpfchen. So entstehen Wolken. Strömt immer mehr warme Luft nach, wachsen sie zu riesigen Gewitterwolken heran.",
    "In einer solchen Wolke geht es wild zu. Starke Winde wirbeln Tropfen und Eiskörner auf und ab. Dabei lädt sich die Wolke elektrisch auf, ähnlich wie ein Luftballon, den man an einem Pullover reibt. Irgendwann ist die Spannung so groß, dass sie sich in einem Blitz entlädt.",
    "Ein Blitz erhitzt die Luft so plötzlich, dass sie sich schlagartig ausdehnt. Das hören wir als Donner. Weil Licht viel schneller ist als Schall, sehen wir den Blitz zuerst. Zählst du die Sekunden bis zum Donner und teilst sie durch drei, weißt du, wie viele Kilometer das Gewitter entfernt ist.",
    "Bei einem Gewitter bist du im Haus oder im Auto sicher. Draußen solltest du einzelne Bäume und offenes Wasser meiden. Meist ist es nach einer Stunde vorüber, und die Luft riecht danach herrlich frisch.",
  ]),
  vorlage("mond-gezeiten", "Der Mond und die Gezeiten", [
    "Wer am Meer Urlaub macht, merkt schnell, dass sich das Wasser nicht still verhält. Zweimal am Tag steigt es an und überspült den Strand, und zweimal am Tag zieht es sich wieder zurück. Steigt das Wasser, nennt man das Flut. Fällt es, spricht man von Ebbe. Zusammen heißen sie die Gezeiten.",
    "Verantwortlich dafür ist vor allem der Mond. Er zieht mit seiner Schwerkraft an der Erde und an allem, was auf ihr ist. An Land merkt man davon fast nichts, doch das Wasser der Ozeane kann sich bewegen. Auf der Seite der Erde, die dem Mond zugewandt ist, wölbt es sich zu einem flachen Berg auf.",
    "Auch auf der gegenüberliegenden Seite entsteht ein solcher Wasserberg. Während sich die Erde einmal am Tag um sich selbst dreht, wandern die beiden Berge um die Erde herum. Deshalb gibt es an jedem Ort etwa alle zwölf Stunden eine Flut. Jeden Tag verschieben sich die Zeiten dabei um knapp eine Stunde.",
    "An der Nordsee ist der Unterschied besonders groß. Bei Ebbe liegt dort der Meeresboden frei, und man kann mit einem Führer durch das Watt wandern. Man entdeckt Muscheln, Krebse und die kleinen Häufchen der Wattwürmer. Man muss aber auf die Zeit achten, denn das Wasser kommt schneller zurück, als man denkt.",
  ]),
  vorlage("bauernhof", "Ein Tag auf dem Bauernhof", [
    "In den Osterferien darf ich eine Woche bei meiner Tante auf dem Bauernhof verbringen. Der Hof liegt mitten zwischen Feldern und Wiesen. Schon am ersten Morgen weckt mich der Hahn, lange bevor es richtig hell ist.",
    "Nach dem Frühstück gehen wir in den Kuhstall. Dort stehen dreißig Kühe, die zweimal am Tag gemolken werden. Das macht heute eine Maschine, aber ich darf den Kälbchen mit einer großen Flasche Milch geben. Sie saugen so kräftig, dass ich die Flasche gut festhalten muss.",
    "Danach füttere ich die Hühner und suche im Stroh nach Eiern. Manche Hennen legen ihre Eier in versteckte Ecken, deshalb ist das fast wie Ostereiersuche. Heute finde ich vierzehn Stück und trage sie vorsichtig in einem Korb in die Küche.",
    "Am Nachmittag fährt mein Onkel mit dem Traktor auf das Feld, um Kartoffeln zu pflanzen. Ich sitze neben ihm in der Kabine und schaue zu, wie die Maschine die Knollen in die Erde legt. Auf dem Rückweg sehen wir am Waldrand vier Rehe, die ganz ruhig fressen.",
    "Am Abend bin ich so müde wie noch nie. Ich rieche nach Stall und Heu, und meine Gummistiefel sind voller Schlamm. Trotzdem freue ich mich schon auf morgen, denn dann dürfen wir die Schafe auf eine neue Weide treiben.",
  ]),
  vorlage("nacht-im-zelt", "Eine Nacht im Zelt", [
    "In den Sommerferien wollen mein Freund Leon und ich zum ersten Mal im Garten zelten. Den ganzen Nachmittag bereiten wir alles vor. Wir breiten die Zeltplane auf dem Rasen aus, stecken die Stangen zusammen und schlagen die Heringe mit einem Hammer in den Boden. Zum Schluss spannen wir die Leinen, damit das Zelt nicht wackelt.",
    "Dann packen wir ein, was wir für die Nacht brauchen: zwei Isomatten, warme Schlafsäcke, Taschenlampen, eine Flasche Wasser und eine Tüte Kekse. Mama bringt uns noch zwei Kissen und erinnert uns daran, dass wir jederzeit ins Haus kommen dürfen, wenn uns kalt ist oder wir nicht schlafen können.",
    "Als es dunkel wird, kriechen wir in unsere Schlafsäcke. Draußen zirpen die Grillen, und irgendwo in den Bäumen ruft eine Eule. Plötzlich raschelt es ganz nahe am Zelt. Leon hält den Atem an, und ich knipse die Taschenlampe an. Durch den Eingang sehen wir einen Igel, der gemütlich über den Rasen trippelt.",
    "Wir erzählen uns noch lange Gruselgeschichten und kichern leise, bis uns die Augen zufallen. Am Morgen weckt uns das Zwitschern der Vögel. Das Gras ist nass vom Tau, und unsere Haare stehen in alle Richtungen ab. Beim Frühstück sind wir uns einig: Nächste Woche zelten wir wieder.",
  ]),
  vorlage("bienen-honig", "Wie Bienen Honig machen", [
    "Im Frühling und im Sommer fliegen Honigbienen von Blüte zu Blüte. Mit ihrem Rüssel saugen sie den süßen Nektar auf und sammeln ihn in ihrem Honigmagen. Für eine einzige Füllung muss eine Biene Hunderte Blüten besuchen. Nebenbei bleibt Blütenstaub an ihren Haaren hängen, den sie zur nächsten Blüte trägt.",
    "Ist der Honigmagen voll, fliegt die Sammlerin zurück in ihren Bienenstock. Dort gibt sie den Nektar an eine jüngere Stockbiene weiter. Diese reicht ihn an andere Bienen weiter, und bei jedem Schritt kommen Stoffe aus den Körpern der Bienen hinzu. So verwandelt sich der Nektar nach und nach in Honig.",
    "Frischer Honig ist noch sehr flüssig, weil er viel Wasser enthält. Die Bienen füllen ihn in die sechseckigen Zellen der Waben und fächeln ihm mit ihren Flügeln Luft zu. Dadurch verdunstet das Wasser, und der Honig wird dicker. Ist er reif, verschließen die Bienen jede Zelle mit einem dünnen Deckel aus Wachs.",
    "Eigentlich ist der Honig der Vorrat der Bienen für den Winter. Ein Imker nimmt im Sommer einen Teil der Waben heraus und schleudert den Honig in einer Maschine aus. Dafür gibt er den Bienen Zuckerwasser als Ersatz. Für ein einziges Glas Honig haben die Bienen viele Millionen Blüten besucht.",
  ]),
  vorlage("brief-reise", "Wie ein Brief zu dir kommt", [
    "Meine Oma wohnt weit weg in Augsburg, und manchmal schreiben wir uns Briefe. Wenn ich ihr schreibe, falte ich das Blatt und stecke es in einen Umschlag. Vorne schreibe ich ihren Namen, die Straße mit Hausnummer, die Postleitzahl und die Stadt. Oben rechts klebe ich eine Briefmarke auf. Damit ist das Porto bezahlt.",
    "Dann werfe ich den Brief in einen gelben Briefkasten. Am Nachmittag leert eine Postbotin den Kasten und bringt alle Briefe in ein riesiges Briefzentrum. Dort laufen in jeder Nacht Tausende Briefe über Förderbänder. Eine Maschine liest die Adressen und druckt auf jeden Umschlag einen Strichcode.",
    "Mit diesem Code sortieren weitere Maschinen die Briefe nach Postleitzahlen. Alle Briefe, die in die gleiche Gegend sollen, landen in denselben Kisten. Noch in der Nacht bringen Lastwagen die Kisten in das Briefzentrum bei Oma. Dort werden die Briefe noch genauer sortiert, bis für jede Straße ein Stapel bereitliegt.",
    "Am nächsten Morgen holt der Briefträger seinen Stapel ab und packt ihn auf sein Fahrrad. Er fährt von Haus zu Haus und steckt die Post in die Briefkästen. So liegt mein Brief meistens schon einen Tag später bei Oma. Ein paar Tage danach finde ich ihre Antwort in unserem Briefkasten.",
  ]),
  vorlage("wassertropfen", "Die Reise eines Wassertropfens", [
    "Dieser Wassertropfen beginnt seine Reise im Meer. An einem warmen Sommertag scheint die Sonne auf die Wellen, und das Wasser erwärmt sich. Unser Tropfen wird so leicht, dass er als unsichtbarer Wasserdampf in die Luft aufsteigt. Man sagt dazu, er verdunstet.",
    "Hoch oben ist die Luft kalt. Der Dampf kühlt ab, und aus ihm werden winzige Tröpfchen, die sich an Staubkörnchen festhalten. Viele Milliarden solcher Tröpfchen bilden zusammen eine Wolke. Der Wind treibt die Wolke über das Meer bis weit ins Land hinein.",
    "Über den Bergen wird die Wolke immer dichter und schwerer. Die Tröpfchen stoßen zusammen und werden größer, bis die Luft sie nicht mehr tragen kann. Dann fällt unser Tropfen als Regen auf die Erde. Im Winter wäre er wohl eine Schneeflocke geworden.",
    "Er landet auf einer Wiese und versickert im Boden. Langsam sinkt er durch Erde, Sand und Steine und wird dabei gefiltert und sauber. Tief unten sammelt er sich mit vielen anderen Tropfen als Grundwasser. An einer Quelle am Hang kommt er wieder ans Licht.",
    "Von dort fließt er als kleiner Bach ins Tal. Der Bach mündet in einen Fluss, der immer breiter wird. Unterwegs trinkt ein Reh aus dem Fluss, Fische schwimmen an ihm vorbei, und ein Wasserwerk pumpt ein wenig Wasser ab, damit die Menschen in der Stadt Trinkwasser haben.",
    "Nach vielen Tagen erreicht der Fluss das Meer, und unser Tropfen ist wieder zu Hause. Doch die Reise ist nicht vorbei. Sobald die Sonne scheint, kann alles von vorne beginnen. Diesen ewigen Weg des Wassers nennt man den Wasserkreislauf.",
  ]),
  vorlage("museum", "Ein Ausflug ins Museum", [
    "Heute macht unsere Klasse 4b einen Ausflug ins Naturkundemuseum. Wir fahren mit der Straßenbahn in die Innenstadt. Unsere Lehrerin, Frau Schneider, zählt uns beim Einsteigen und beim Aussteigen, damit niemand fehlt.",
    "Das Museum ist ein altes Gebäude mit hohen Säulen und einer breiten Treppe. In der Eingangshalle bleiben wir alle staunend stehen: Vor uns steht das Skelett eines riesigen Dinosauriers. Um seinen Schädel zu sehen, müssen wir den Kopf in den Nacken legen.",
    "Ein Museumsführer erklärt uns, dass dieser Dinosaurier vor vielen Millionen Jahren gelebt hat. Er hat nur Pflanzen gefressen, aber trotzdem würde ich ihm nicht gern begegnen. Seine Knochen wurden in einem Steinbruch gefunden und mühsam wieder zusammengesetzt.",
    "Danach gehen wir durch die Säle mit den Tieren. Hinter Glas stehen ausgestopfte Füchse, Eulen und sogar ein Braunbär. In einem Raum liegen Steine und Kristalle, die im Licht in allen Farben glitzern. Am besten gefällt mir ein Stück von einem Meteoriten, das man anfassen darf.",
    "Zum Schluss dürfen wir in der Forscherwerkstatt selbst arbeiten. Jeder bekommt eine Lupe, einen Pinsel und ein Stück Gestein. Vorsichtig pinseln wir den Staub weg und suchen nach Versteinerungen. Mein Freund Timon findet den Abdruck einer kleinen Muschel und ist stolz.",
    "Auf der Rückfahrt sind wir alle müde, aber wir reden noch über den Dinosaurier. Morgen sollen wir in der Schule ein Bild von unserem Lieblingsstück malen. Ich weiß schon, was ich male: den Meteoriten, der aus dem Weltall zu uns gekommen ist.",
  ]),
  vorlage("fussball-regen", "Fußballtraining im Regen", [
    "Am Mittwoch regnet es schon seit dem Morgen. Dicke Tropfen klatschen gegen das Fenster, und ich frage mich, ob unser Fußballtraining heute ausfällt. Doch unser Trainer schreibt, dass wir trotzdem spielen. Nur bei Gewitter bleiben wir zu Hause.",
    "Also ziehe ich meine Regenjacke über das Trikot und packe trockene Sachen zum Umziehen ein. Mama bringt mich mit dem Fahrrad zum Sportplatz. Die anderen Kinder sind schon da und hüpfen unter dem Vordach von einem Bein auf das andere.",
    "Der Trainer pfeift, und wir laufen zuerst drei Runden um den Platz. Der Rasen ist glitschig, und an manchen Stellen stehen Pfützen. Bei den Dehnübungen lachen wir, weil unsere Hosen schon nach wenigen Minuten voller Schlamm sind.",
    "Dann üben wir Pässe und Torschüsse. Der nasse Ball ist schwer und rutscht einem leicht vom Fuß. Der Trainer erklärt, dass man bei Regen flacher spielen soll, weil der Ball auf dem nassen Gras schneller wird. Unser Torwart Jonas springt nach jedem Ball und landet jedes Mal in einer Pfütze.",
    "Zum Schluss spielen wir ein kleines Spiel, Blau gegen Gelb. Es steht lange unentschieden. Kurz vor dem Ende bekomme ich den Ball, laufe an drei Spielern vorbei und schieße. Der Ball rutscht dem Torhüter durch die Hände, und meine Mannschaft jubelt laut.",
    "Nach dem Training sind wir nass bis auf die Haut, aber alle strahlen. In der Kabine ziehen wir uns schnell trockene Sachen an, und der Trainer verteilt warmen Tee aus einer großen Kanne. Zu Hause wartet eine heiße Badewanne auf mich. Regen ist gar nicht so schlimm.",
  ]),
  vorlage("pflanzen", "Wie Pflanzen wachsen", [
    "Jede Pflanze beginnt ihr Leben als kleiner Samen. Darin stecken ein winziger Keimling und ein Vorrat an Nahrung. Solange der Samen trocken ist, ruht er. Manche Samen überdauern auf diese Weise viele Jahre.",
    "Legt man einen Samen in feuchte Erde, saugt er Wasser auf und quillt. Die Schale platzt auf, und zuerst wächst eine kleine Wurzel nach unten. Sie hält die Pflanze im Boden fest und nimmt Wasser auf. Danach schiebt sich ein Trieb nach oben, dem Licht entgegen.",
    "Sobald die ersten grünen Blätter über der Erde sind, kann die Pflanze sich selbst ernähren. Ihre Blätter fangen das Sonnenlicht ein. Mit seiner Kraft macht die Pflanze aus Wasser und einem Gas aus der Luft ihren eigenen Zucker. Dabei gibt sie Sauerstoff ab, den wir zum Atmen brauchen.",
    "Damit das klappt, braucht eine Pflanze Licht, Wasser, Luft und Nährstoffe aus dem Boden. Fehlt eines davon, wächst sie schlecht. Ohne Licht wird sie blass und schwach. Ohne Wasser lässt sie ihre Blätter hängen und vertrocknet.",
    "Wenn die Pflanze groß genug ist, bildet sie Blüten. Bienen, Hummeln und Schmetterlinge besuchen die Blüten und tragen Blütenstaub von Blume zu Blume. So werden die Blüten bestäubt. Danach fallen die Blütenblätter ab, und es wachsen Früchte mit neuen Samen darin.",
    "Du kannst das selbst ausprobieren. Lege einige Bohnen auf feuchte Watte in ein Glas und stelle es auf die Fensterbank. Halte die Watte immer feucht. Nach wenigen Tagen siehst du die ersten Wurzeln, und bald wächst ein kleiner grüner Trieb aus dem Glas.",
  ]),
  vorlage("vulkan", "Wie ein Vulkan ausbricht", [
    "Unter unseren Füßen ist die Erde nicht überall fest. Tief im Inneren ist es so heiß, dass Gestein schmilzt. Dieses flüssige Gestein nennt man Magma. Es ist leichter als festes Gestein und steigt deshalb langsam nach oben.",
    "An manchen Stellen sammelt sich das Magma tief unter der Oberfläche in einer Kammer. Im Magma sind Gase gelöst, ähnlich wie die Kohlensäure in einer Flasche Sprudel. Der Druck in der Kammer wird mit der Zeit immer größer.",
    "Irgendwann ist der Druck so stark, dass das Magma sich einen Weg durch Risse im Gestein bahnt. Wie beim Öffnen einer geschüttelten Sprudelflasche schießen die Gase plötzlich heraus und reißen das Magma mit. Der Vulkan bricht aus. Asche und Steine fliegen hoch in den Himmel.",
    "Kommt das Magma an der Oberfläche an, heißt es Lava. Sie ist über tausend Grad heiß und leuchtet rot und orange. Sie fließt den Berg hinab und verbrennt alles auf ihrem Weg. Wenn sie abkühlt, wird sie wieder zu hartem Gestein.",
    "Mit jedem Ausbruch legt sich eine neue Schicht aus Lava und Asche auf den Berg. So wächst ein Vulkan über viele Jahre immer höher. Manche Vulkane sind seit langer Zeit still, andere brechen fast jedes Jahr aus. In Italien, auf Island und in Japan gibt es besonders viele davon.",
    "Forscher beobachten aktive Vulkane sehr genau. Sie messen, ob der Boden bebt und welche Gase austreten. So können sie die Menschen oft rechtzeitig warnen. Weil Vulkanasche die Böden fruchtbar macht, wohnen trotz der Gefahr viele Menschen in der Nähe von Vulkanen.",
  ]),
  vorlage("vogelhaus", "Das Vogelhaus", [
    "Im Werkunterricht wollen wir ein Vogelhaus bauen, das im Winter vor unserem Fenster hängen soll. Unser Werklehrer, Herr Brandt, hat für jeden Bretter aus unbehandeltem Holz vorbereitet, denn Farbe könnte den Vögeln schaden.",
    "Zuerst zeichnen wir mit Bleistift und Lineal die Teile auf, also einen Boden, vier Wände und zwei Dachhälften. Herr Brandt zeigt uns, wie man die Säge richtig hält und langsam an der Linie entlangsägt. Das dauert eine Weile, und meine Arme werden müde.",
    "Danach schleifen wir alle Kanten mit Schleifpapier glatt, damit sich niemand einen Splitter einfängt. Dann leimen wir die Wände auf den Boden und schlagen zusätzlich kleine Nägel ein. Mein Nachbar hält die Bretter fest, während ich hämmere.",
    "Das Dach setzen wir schräg auf, damit Regen und Schnee herunterrutschen können. Es steht an allen Seiten ein Stück über, so bleibt das Futter darunter trocken. Am Rand des Bodens nageln wir schmale Leisten fest. Sie verhindern, dass der Wind die Körner herunterweht.",
    "Zu Hause suchen wir einen guten Platz für das Vogelhaus. Es soll so hängen, dass keine Katze hinaufspringen kann, und nicht direkt vor einer großen Glasscheibe, gegen die Vögel fliegen könnten. Papa schraubt einen Haken an den Balken des Vordaches, und wir hängen das Häuschen daran auf.",
    "Ins Vogelhaus streuen wir Sonnenblumenkerne, Haferflocken und ein paar Rosinen. Brot geben wir nicht hinein, denn es quillt im Magen der Vögel auf und macht sie krank. Jeden Morgen schaue ich nach, ob noch genug Futter da ist, und mache das Häuschen alle paar Tage sauber.",
    "Schon am dritten Tag kommen die ersten Gäste. Eine Kohlmeise mit schwarzem Kopf und gelbem Bauch pickt sich einen Kern und fliegt damit in die Hecke. Später kommen Spatzen, ein Rotkehlchen und sogar ein Buntspecht. Mit meinem Vogelbuch lerne ich jeden Tag eine neue Vogelart kennen.",
  ]),
  vorlage("geschichte-schrift", "Die Geschichte der Schrift", [
    "Hast du dich schon einmal gefragt, wie die Menschen früher ohne Schrift ausgekommen sind? Lange Zeit konnten sie ihr Wissen nur mündlich weitergeben. Eltern erzählten ihren Kindern Geschichten, Lieder und Regeln. Dabei ging vieles verloren oder wurde verändert.",
    "Vor etwa 5000 Jahren begannen Menschen in Mesopotamien, dem Land zwischen Euphrat und Tigris, Zeichen in weiche Tontafeln zu drücken. Zuerst waren es einfache Bilder, zum Beispiel für ein Schaf oder einen Sack Getreide. Mit einem angespitzten Schilfrohr entstanden keilförmige Striche. Deshalb nennt man diese Schrift Keilschrift.",
    "Fast zur gleichen Zeit entwickelten die Ägypter ihre Hieroglyphen. Sie bestanden aus vielen hundert Bildzeichen, die man in Stein meißelte oder auf Papyrus malte. Papyrus machte man aus einer Pflanze vom Nil. Nur wenige Schreiber lernten diese schwierige Schrift in langen Jahren.",
    "Später kam eine große Erfindung: das Alphabet. Anstatt für jedes Wort ein eigenes Bild zu malen, stand nun jedes Zeichen für einen Laut. So kam man mit etwa zwanzig bis dreißig Zeichen aus. Die Griechen und später die Römer übernahmen diese Idee. Unsere Buchstaben stammen von den Buchstaben der Römer ab.",
    "Im Mittelalter schrieben Mönche in Klöstern Bücher mit der Hand ab. Für ein einziges Buch brauchten sie oft mehrere Jahre. Bücher waren deshalb sehr wertvoll. Das änderte sich erst vor fast 600 Jahren, als Johannes Gutenberg in Mainz den Buchdruck mit beweglichen Buchstaben erfand. Nun konnte man viele Bücher in kurzer Zeit herstellen.",
    "Heute schreiben wir mit Stiften, auf Tastaturen und auf Bildschirmen. Wir schicken Nachrichten in Sekunden um die ganze Welt. Doch die Idee ist immer noch dieselbe wie vor Tausenden von Jahren: Wir halten Gedanken in Zeichen fest, damit andere sie lesen können, auch wenn wir nicht dabei sind.",
  ]),
  vorlage("klassenfahrt-nordsee", "Eine Klassenfahrt an die Nordsee", [
    "Endlich ist es so weit: Unsere Klasse 4a fährt für fünf Tage an die Nordsee. Am Montagmorgen stehen alle 24 Kinder mit Koffern und Rucksäcken vor der Schule. Unsere Eltern winken, als der Bus losfährt, und wir singen die ersten Lieder.",
    "Nach vier Stunden Fahrt riecht es plötzlich nach Salz und Meer. Unsere Jugendherberge liegt direkt hinter dem Deich. Ich teile ein Zimmer mit meinen besten Freundinnen. Am ersten Abend sind wir so aufgeregt, dass wir kaum schlafen können.",
    "Am Dienstag machen wir eine Wattwanderung. Ein Wattführer zeigt uns, wie man barfuß durch den Schlick läuft, ohne stecken zu bleiben. Er gräbt einen Wattwurm aus und fragt: Wisst ihr, wie viele dieser Würmer hier in einem einzigen Quadratmeter leben? Keiner errät die Antwort, es sind oft mehr als hundert.",
    "Am Mittwoch fahren wir mit einem Schiff zu den Seehundbänken. Auf einer Sandbank liegen viele Seehunde in der Sonne und schauen uns mit großen Augen an. Ein junger Seehund ruft nach seiner Mutter. Der Kapitän erzählt, dass man Heuler, die allein am Strand liegen, nie anfassen darf.",
    "Am Donnerstag besuchen wir einen Leuchtturm. Wir steigen über eine schmale Wendeltreppe nach oben und zählen die Stufen. Oben weht ein kräftiger Wind, und wir können weit über das Meer und die Inseln schauen. Am Nachmittag bauen wir eine riesige Sandburg.",
    "Am letzten Abend gibt es ein großes Fest in der Herberge. Jede Gruppe führt einen kleinen Sketch auf, und danach tanzen wir. Herr Wagner, unser Klassenlehrer, verteilt Urkunden für besondere Leistungen. Ich bekomme eine für das schönste Muschelbild.",
    "Am Freitag fahren wir müde, aber glücklich nach Hause. Im Bus schauen wir Fotos an. Als wir vor der Schule ankommen, warten schon unsere Eltern. Ich habe so viel zu erzählen, dass ich gar nicht weiß, womit ich anfangen soll.",
  ]),
  vorlage("werkstatt", "In der Werkstatt", [
    "Mein Opa hat im Keller eine kleine Werkstatt. An der Wand hängt jedes Werkzeug ordentlich an seinem festen Platz. Auf der Werkbank steht ein schwerer Schraubstock, und in kleinen Schubladen liegen Schrauben und Nägel, nach Größe sortiert.",
    "Am Samstag darf ich ihm helfen. Wir wollen ein kleines Bücherregal für mein Zimmer bauen. Zuerst zeichnet Opa einen Plan auf ein Blatt Papier und schreibt die Maße dazu. Dann messen wir die Bretter mit dem Zollstock ab und zeichnen einen Strich, wo wir sägen wollen.",
    "Bevor wir anfangen, setzt Opa mir eine Schutzbrille auf. Er sagt: In der Werkstatt gelten Regeln, und die wichtigste ist, dass man vorsichtig arbeitet. Wir spannen das Brett in den Schraubstock, damit es nicht verrutscht. Dann führe ich die Säge mit ruhigen Zügen, während Opa mir über die Schulter schaut.",
    "Als alle Bretter zugesägt sind, schleifen wir die Kanten glatt. Ich reibe so lange mit dem Schleifpapier, bis sich das Holz ganz weich anfühlt. Danach bohrt Opa mit der Bohrmaschine Löcher vor. Dann darf ich die Schrauben mit dem Akkuschrauber eindrehen.",
    "Schritt für Schritt wächst das Regal. Wir schrauben die Seitenteile an den Boden, dann kommen die Fächer und das Brett oben. Mit der Wasserwaage prüfen wir, ob alles gerade ist. Die kleine Luftblase muss genau zwischen den beiden Strichen stehen.",
    "Zum Schluss streichen wir das Regal mit einer hellblauen Farbe. Vorher legen wir Zeitungspapier aus. Der Pinsel muss immer in die gleiche Richtung gezogen werden, dann gibt es keine Streifen. Jetzt muss die Farbe über Nacht trocknen.",
    "Danach räumen wir gemeinsam auf. Jedes Werkzeug kommt zurück an seinen Platz, und ich fege die Späne zusammen. Am nächsten Tag tragen wir das Regal in mein Zimmer. Ich stelle meine Bücher und meine Steinsammlung hinein und bin sehr stolz, denn ich habe es selbst gebaut.",
  ]),
  vorlage("flugzeug", "Wie ein Flugzeug fliegt", [
    "Ein großes Passagierflugzeug wiegt so viel wie viele Lastwagen zusammen. Trotzdem kann es hoch über den Wolken fliegen. Das klingt wie Zauberei, doch dahinter stecken einfache Regeln der Natur. Die wichtigsten Teile dafür sind die Flügel und die Triebwerke.",
    "Die Triebwerke sorgen für Schub. Sie saugen vorn Luft an, pressen sie zusammen, verbrennen darin Treibstoff und stoßen die heißen Gase hinten mit großer Kraft aus. Dadurch wird das Flugzeug nach vorne gedrückt. Auf der Startbahn wird es immer schneller, bis es mehr als zweihundert Kilometer in der Stunde erreicht.",
    "Jetzt kommen die Flügel ins Spiel. Sie sind vorne dick und rund und hinten flach und spitz, und sie sind leicht schräg angestellt. Wenn die Luft schnell an ihnen vorbeiströmt, wird sie nach unten abgelenkt. Gleichzeitig entsteht über dem Flügel ein Sog. Beides zusammen drückt den Flügel nach oben. Diese Kraft nennt man Auftrieb.",
    "Du kannst den Auftrieb selbst spüren. Halte bei einer Autofahrt deine flache Hand aus dem Fenster, natürlich nur, wenn deine Eltern es erlauben. Kippst du die Hand vorne ein wenig nach oben, wird sie vom Fahrtwind nach oben gedrückt. Je schneller das Auto fährt, desto stärker ist die Kraft.",
    "Ist der Auftrieb größer als das Gewicht des Flugzeugs, hebt es ab. Um zu steuern, hat das Flugzeug bewegliche Klappen an den Flügeln und am Heck. Der Pilot kann damit das Flugzeug nach links und rechts neigen und die Nase heben oder senken. Das Seitenruder am Heck hilft beim Drehen.",
    "Zum Landen wird das Flugzeug langsamer. Damit es trotzdem nicht vom Himmel fällt, fährt der Pilot große Klappen an den Flügeln aus. Sie machen die Flügel größer und erzeugen auch bei langsamer Fahrt genug Auftrieb. Nach dem Aufsetzen bremsen die Räder, und die Triebwerke helfen mit. So kommt das schwere Flugzeug sicher auf der Landebahn zum Stehen.",
  ]),
]);
