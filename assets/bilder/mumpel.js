export const BREITE = 533;
export const HOEHE = 640;
export const GESTALTEN = [
    { hoehe: 322, halbeBreite: 160, breitesteStelle: 0.58, auge: 78, lid: 0, horn: 0.35, fluegel: 0, arm: 0.16, winkt: false, flecken: 0 },
    { hoehe: 352, halbeBreite: 164, breitesteStelle: 0.6, auge: 79, lid: 0, horn: 0.55, fluegel: 0, arm: 0.18, winkt: false, flecken: 2 },
    { hoehe: 386, halbeBreite: 168, breitesteStelle: 0.62, auge: 80, lid: 0.08, horn: 0.75, fluegel: 0, arm: 0.2, winkt: false, flecken: 3 },
    { hoehe: 420, halbeBreite: 172, breitesteStelle: 0.63, auge: 80, lid: 0.14, horn: 1.0, fluegel: 0, arm: 0.22, winkt: false, flecken: 3 },
    { hoehe: 452, halbeBreite: 176, breitesteStelle: 0.64, auge: 81, lid: 0.16, horn: 1.15, fluegel: 0.78, arm: 0.23, winkt: false, flecken: 4 },
    { hoehe: 482, halbeBreite: 180, breitesteStelle: 0.65, auge: 82, lid: 0.18, horn: 1.3, fluegel: 1, arm: 0.25, winkt: true, flecken: 4 },
];
const FARBE = {
    umriss: "#1b4780",
    hautHell: "#7ec3f2",
    haut: "#3f8fd0",
    hautTief: "#2d6fb3",
    hautSchatten: "#2a64a6",
    bauchHell: "#cdeafc",
    bauch: "#a6d7f6",
    fleck: "#3179bd",
    glanz: "#bfe3fb",
    hornHell: "#ffe89a",
    horn: "#f0c24a",
    hornTief: "#d89e2a",
    hornUmriss: "#9a6b12",
    iris: "#2a4fa8",
    irisHell: "#4f86d6",
    pupille: "#0b1530",
    weiss: "#ffffff",
    augeSchatten: "#dde7f3",
    mund: "#3a1633",
    zunge: "#f27d93",
    wange: "#f7a9c4",
    fluegelHell: "#bfe6fb",
    fluegel: "#8fd0f5",
    fluegelAder: "#2f72b3",
};
const STRICH = 7;
const z = (n) => (Math.round(n * 10) / 10).toString();
function pfad(d, fuellung, extra = "") {
    return `<path d="${d}" fill="${fuellung}" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round" stroke-linecap="round"${extra}/>`;
}
function verlaeufe() {
    return `<defs>
  <radialGradient id="haut" cx="0.36" cy="0.22" r="0.9">
    <stop offset="0" stop-color="${FARBE.hautHell}"/>
    <stop offset="0.42" stop-color="${FARBE.haut}"/>
    <stop offset="0.82" stop-color="${FARBE.hautTief}"/>
    <stop offset="1" stop-color="${FARBE.hautSchatten}"/>
  </radialGradient>
  <radialGradient id="glied" cx="0.35" cy="0.3" r="0.85">
    <stop offset="0" stop-color="${FARBE.haut}"/>
    <stop offset="1" stop-color="${FARBE.hautTief}"/>
  </radialGradient>
  <linearGradient id="bauch" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${FARBE.bauchHell}"/>
    <stop offset="1" stop-color="${FARBE.bauch}"/>
  </linearGradient>
  <linearGradient id="horn" x1="0" y1="1" x2="0" y2="0">
    <stop offset="0" stop-color="${FARBE.hornTief}"/>
    <stop offset="0.45" stop-color="${FARBE.horn}"/>
    <stop offset="1" stop-color="${FARBE.hornHell}"/>
  </linearGradient>
  <radialGradient id="auge" cx="0.45" cy="0.38" r="0.7">
    <stop offset="0.7" stop-color="${FARBE.weiss}"/>
    <stop offset="1" stop-color="${FARBE.augeSchatten}"/>
  </radialGradient>
  <radialGradient id="iris" cx="0.5" cy="0.65" r="0.6">
    <stop offset="0" stop-color="${FARBE.irisHell}"/>
    <stop offset="1" stop-color="${FARBE.iris}"/>
  </radialGradient>
  <linearGradient id="fluegel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${FARBE.fluegelHell}"/>
    <stop offset="1" stop-color="${FARBE.fluegel}"/>
  </linearGradient>
</defs>`;
}
function mass(g) {
    const mitte = BREITE / 2;
    const boden = HOEHE - 14;
    const oben = boden - g.hoehe;
    const unten = boden - g.hoehe * 0.06;
    const breitY = oben + (unten - oben) * g.breitesteStelle;
    const augeY = oben + (breitY - oben) * 0.56;
    return { g, mitte, boden, oben, unten, breitY, augeY };
}
function koerperPfad(m) {
    const { mitte: x, oben: t, unten: b, breitY: w } = m;
    const h = m.g.halbeBreite;
    const seite = (s) => `C ${z(x + s * h * 0.64)} ${z(t)} ${z(x + s * h)} ${z(w - (w - t) * 0.56)} ${z(x + s * h)} ${z(w)} ` +
        `C ${z(x + s * h)} ${z(w + (b - w) * 0.62)} ${z(x + s * h * 0.72)} ${z(b)} ${z(x)} ${z(b)}`;
    const links = `C ${z(x - h * 0.72)} ${z(b)} ${z(x - h)} ${z(w + (b - w) * 0.62)} ${z(x - h)} ${z(w)} ` +
        `C ${z(x - h)} ${z(w - (w - t) * 0.56)} ${z(x - h * 0.64)} ${z(t)} ${z(x)} ${z(t)}`;
    return `M ${z(x)} ${z(t)} ${seite(1)} ${links} Z`;
}
function horn(m, s) {
    const { g, mitte, oben } = m;
    const h = g.halbeBreite;
    const fx = mitte + s * h * 0.5;
    const fy = oben + (m.breitY - oben) * 0.13;
    if (g.horn < 1) {
        const r = 16 + 26 * g.horn;
        const hh = r * 1.25;
        return pfad(`M ${z(fx - r)} ${z(fy + 6)} C ${z(fx - r)} ${z(fy - hh * 0.9)} ${z(fx + r)} ${z(fy - hh * 0.9)} ${z(fx + r)} ${z(fy + 6)} Z`, "url(#horn)") + `<ellipse cx="${z(fx - r * 0.3)}" cy="${z(fy - hh * 0.35)}" rx="${z(r * 0.25)}" ry="${z(r * 0.18)}" fill="${FARBE.hornHell}"/>`;
    }
    const l = 70 * g.horn;
    const b = 24 + 8 * g.horn;
    const spitzeX = fx + s * l * 0.62;
    const spitzeY = fy - l * 1.05;
    const d = `M ${z(fx - s * b)} ${z(fy + 8)} ` +
        `C ${z(fx - s * b * 0.9)} ${z(fy - l * 0.55)} ${z(spitzeX - s * l * 0.22)} ${z(spitzeY + l * 0.05)} ${z(spitzeX - s * 3)} ${z(spitzeY)} ` +
        `C ${z(spitzeX + s * 5)} ${z(spitzeY + 2)} ${z(spitzeX + s * 6)} ${z(spitzeY + 9)} ${z(spitzeX + s * 3)} ${z(spitzeY + 14)} ` +
        `C ${z(fx + s * b * 1.2)} ${z(fy - l * 0.45)} ${z(fx + s * b * 1.1)} ${z(fy - l * 0.12)} ${z(fx + s * b)} ${z(fy + 8)} Z`;
    const ring = (t) => {
        const y = fy - l * 0.42 * t - 4;
        const x0 = fx - s * b * (1 - t * 0.25) + s * l * 0.12 * t;
        const x1 = fx + s * b * (1.05 - t * 0.1) + s * l * 0.28 * t;
        return `<path d="M ${z(x0)} ${z(y + 4)} Q ${z((x0 + x1) / 2)} ${z(y - 8)} ${z(x1)} ${z(y - 2)}" fill="none" stroke="${FARBE.hornUmriss}" stroke-width="3.5" stroke-linecap="round"/>`;
    };
    return pfad(d, "url(#horn)", ` stroke="${FARBE.hornUmriss}"`).replace(`stroke="${FARBE.umriss}" `, "") + ring(0.55) + ring(1.05);
}
function fluegel(m, s) {
    const { g, mitte } = m;
    if (g.fluegel <= 0)
        return "";
    const h = g.halbeBreite;
    const ax = mitte + s * h * 0.55;
    const ay = m.breitY - (m.breitY - m.oben) * 0.2;
    const spann = 150 * g.fluegel;
    const hoch = 170 * g.fluegel;
    const tx = ax + s * (h * 0.35 + spann);
    const ty = ay - hoch;
    const u1x = ax + s * (h * 0.35 + spann * 0.95);
    const u1y = ay - hoch * 0.2;
    const u2x = ax + s * (h * 0.35 + spann * 0.6);
    const u2y = ay + hoch * 0.05;
    const u3x = ax + s * (h * 0.3);
    const u3y = ay + hoch * 0.28;
    const d = `M ${z(ax)} ${z(ay + 10)} ` +
        `C ${z(ax + s * spann * 0.3)} ${z(ay - hoch * 0.7)} ${z(tx - s * spann * 0.4)} ${z(ty - 6)} ${z(tx)} ${z(ty)} ` +
        `C ${z(tx + s * 10)} ${z(ty + hoch * 0.3)} ${z(u1x + s * 12)} ${z(u1y - 10)} ${z(u1x)} ${z(u1y)} ` +
        `Q ${z((u1x + u2x) / 2)} ${z(u1y - 4)} ${z(u2x)} ${z(u2y)} ` +
        `Q ${z((u2x + u3x) / 2)} ${z(u2y - 2)} ${z(u3x)} ${z(u3y)} Z`;
    const ader = (x, y) => `<path d="M ${z(ax + s * 6)} ${z(ay)} Q ${z((ax + x) / 2)} ${z(Math.min(ay, y) - 18)} ${z(x)} ${z(y)}" fill="none" stroke="${FARBE.fluegelAder}" stroke-width="5" stroke-linecap="round"/>`;
    return pfad(d, "url(#fluegel)") + ader(u1x, u1y - 4) + ader(u2x, u2y - 4);
}
function arm(m, s) {
    const { g, mitte, breitY } = m;
    const h = g.halbeBreite;
    const lang = g.hoehe * g.arm;
    const sx = mitte + s * (h - 14);
    const sy = breitY - 6;
    if (g.winkt && s === 1) {
        const hx = sx + lang * 0.55;
        const hy = sy - lang * 1.05;
        const d = `M ${z(sx - 8)} ${z(sy - 22)} Q ${z(sx + lang * 0.5)} ${z(sy - lang * 0.25)} ${z(hx - 14)} ${z(hy + 18)} ` +
            `L ${z(hx + 16)} ${z(hy + 22)} Q ${z(sx + lang * 0.75)} ${z(sy + 8)} ${z(sx - 8)} ${z(sy + 22)} Z`;
        return pfad(d, "url(#glied)") + hand(hx, hy, 26, -0.35);
    }
    const ex = sx + s * lang * 0.45;
    const ey = sy + lang * 0.95;
    const d = `M ${z(sx)} ${z(sy - 24)} Q ${z(sx + s * lang * 0.55)} ${z(sy)} ${z(ex + s * 14)} ${z(ey - 6)} ` +
        `L ${z(ex - s * 16)} ${z(ey + 6)} Q ${z(sx + s * lang * 0.1)} ${z(sy + lang * 0.45)} ${z(sx - s * 8)} ${z(sy + 24)} Z`;
    return pfad(d, "url(#glied)") + hand(ex, ey, 22 + g.arm * 20, s * 0.5);
}
function hand(x, y, r, neigung) {
    const krallen = [-0.55, 0, 0.55]
        .map((w) => {
        const a = Math.PI / 2 + neigung + w;
        const kx = x + Math.cos(a) * r * 0.95;
        const ky = y + Math.sin(a) * r * 0.95;
        const lx = Math.cos(a) * 9;
        const ly = Math.sin(a) * 9;
        return `<path d="M ${z(kx - ly * 0.5)} ${z(ky + lx * 0.5)} L ${z(kx + lx)} ${z(ky + ly)} L ${z(kx + ly * 0.5)} ${z(ky - lx * 0.5)} Z" fill="${FARBE.weiss}" stroke="${FARBE.umriss}" stroke-width="3" stroke-linejoin="round"/>`;
    })
        .join("");
    return krallen + `<circle cx="${z(x)}" cy="${z(y)}" r="${z(r)}" fill="url(#glied)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>`;
}
function fuesse(m) {
    const { g, mitte, boden } = m;
    const h = g.halbeBreite;
    const rx = 44 + g.hoehe * 0.04;
    const ry = 22 + g.hoehe * 0.02;
    return [-1, 1]
        .map((s) => {
        const x = mitte + s * h * 0.5;
        const y = boden - ry;
        const zehen = [-0.45, 0, 0.45]
            .map((t) => `<path d="M ${z(x + t * rx)} ${z(y + ry * 0.25)} L ${z(x + t * rx)} ${z(y + ry * 0.85)}" stroke="${FARBE.umriss}" stroke-width="3.5" stroke-linecap="round"/>`)
            .join("");
        return `<ellipse cx="${z(x)}" cy="${z(y)}" rx="${z(rx)}" ry="${z(ry)}" fill="url(#glied)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` + zehen;
    })
        .join("");
}
function bauch(m) {
    const { g, mitte, breitY, unten } = m;
    const rx = g.halbeBreite * 0.62;
    const cy = breitY + (unten - breitY) * 0.42;
    const ry = (unten - breitY) * 0.62;
    return `<ellipse cx="${z(mitte)}" cy="${z(cy)}" rx="${z(rx)}" ry="${z(ry)}" fill="url(#bauch)"/>`;
}
function flecken(m) {
    const { g, mitte, oben, augeY } = m;
    const h = g.halbeBreite;
    const orte = [
        [-0.62, 0.55, 9],
        [0.66, 0.45, 8],
        [-0.2, 0.14, 7],
        [0.74, 0.9, 6],
    ];
    return orte
        .slice(0, g.flecken)
        .map(([fx, fy, r]) => `<ellipse cx="${z(mitte + fx * h)}" cy="${z(oben + (augeY - oben) * fy)}" rx="${z(r * 1.25)}" ry="${z(r)}" fill="${FARBE.fleck}"/>`)
        .join("");
}
function glanz(m) {
    const { g, mitte, oben, augeY } = m;
    const h = g.halbeBreite;
    const x0 = mitte - h * 0.78;
    const y0 = augeY - (augeY - oben) * 0.05;
    const x1 = mitte - h * 0.42;
    const y1 = oben + (augeY - oben) * 0.2;
    return `<path d="M ${z(x0)} ${z(y0)} Q ${z(x0 + 4)} ${z(y1 + 6)} ${z(x1)} ${z(y1)}" fill="none" stroke="${FARBE.glanz}" stroke-width="13" stroke-linecap="round"/>`;
}
function auge(m) {
    const { g, mitte: x, augeY: y } = m;
    const r = g.auge;
    const ir = r * 0.56;
    const ix = x + r * 0.06;
    const iy = y + r * 0.1;
    let s = `<circle cx="${z(x)}" cy="${z(y)}" r="${z(r)}" fill="url(#auge)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` +
        `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir)}" fill="url(#iris)"/>` +
        `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir * 0.55)}" fill="${FARBE.pupille}"/>` +
        `<circle cx="${z(ix - ir * 0.38)}" cy="${z(iy - ir * 0.4)}" r="${z(ir * 0.3)}" fill="${FARBE.weiss}"/>` +
        `<circle cx="${z(ix + ir * 0.38)}" cy="${z(iy + ir * 0.32)}" r="${z(ir * 0.12)}" fill="${FARBE.weiss}"/>`;
    if (g.lid > 0) {
        const ly = y - r + 2 * r * g.lid;
        const dx = Math.sqrt(Math.max(0, r * r - (ly - y) ** 2));
        s +=
            `<path d="M ${z(x - dx)} ${z(ly)} A ${z(r)} ${z(r)} 0 0 1 ${z(x + dx)} ${z(ly)} Q ${z(x)} ${z(ly + r * 0.1)} ${z(x - dx)} ${z(ly)} Z" fill="url(#haut)" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round"/>`;
    }
    return s;
}
function mund(m) {
    const { g, mitte: x, augeY } = m;
    const y = augeY + g.auge + 20 + g.hoehe * 0.035;
    const w = 40 + g.hoehe * 0.05;
    const tief = 22 + g.hoehe * 0.025;
    const d = `M ${z(x - w)} ${z(y)} Q ${z(x)} ${z(y + 10)} ${z(x + w)} ${z(y)} Q ${z(x + w * 0.75)} ${z(y + tief * 1.25)} ${z(x)} ${z(y + tief * 1.2)} Q ${z(x - w * 0.75)} ${z(y + tief * 1.25)} ${z(x - w)} ${z(y)} Z`;
    const zunge = `<path d="M ${z(x - w * 0.46)} ${z(y + tief * 0.95)} Q ${z(x)} ${z(y + tief * 0.35)} ${z(x + w * 0.46)} ${z(y + tief * 0.95)} Q ${z(x)} ${z(y + tief * 1.25)} ${z(x - w * 0.46)} ${z(y + tief * 0.95)} Z" fill="${FARBE.zunge}"/>`;
    const zahn = (zx) => `<path d="M ${z(zx - 8)} ${z(y + 3.5)} L ${z(zx)} ${z(y + 17)} L ${z(zx + 8)} ${z(y + 3.5)} Z" fill="${FARBE.weiss}" stroke="${FARBE.umriss}" stroke-width="2.5" stroke-linejoin="round"/>`;
    const wangen = [-1, 1]
        .map((s) => `<ellipse cx="${z(x + s * (w + 30))}" cy="${z(y - 4)}" rx="17" ry="11" fill="${FARBE.wange}"/>`)
        .join("");
    return wangen + `<path d="${d}" fill="${FARBE.mund}" stroke="${FARBE.umriss}" stroke-width="${STRICH * 0.8}" stroke-linejoin="round"/>` + zunge + zahn(x - w * 0.42) + zahn(x + w * 0.42);
}
export function mumpelSvg(stufe) {
    const g = GESTALTEN[stufe];
    if (!g)
        throw new Error("Keine Stufe " + stufe);
    const m = mass(g);
    const teile = [
        fluegel(m, -1),
        fluegel(m, 1),
        horn(m, -1),
        horn(m, 1),
        fuesse(m),
        pfad(koerperPfad(m), "url(#haut)"),
        bauch(m),
        flecken(m),
        glanz(m),
        auge(m),
        mund(m),
        arm(m, -1),
        arm(m, 1),
    ];
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${BREITE}" height="${HOEHE}" viewBox="0 0 ${BREITE} ${HOEHE}">\n${verlaeufe()}\n${teile.filter(Boolean).join("\n")}\n</svg>\n`;
}
