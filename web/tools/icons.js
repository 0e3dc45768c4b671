// Draws the home-screen icons of the installed page into DIR: a donut of six
// slices in the first shop's colours, each with its gap, on the pink of the
// title screen; the maskable one keeps the donut inside the middle 80% that
// every launcher's mask leaves.
//   node web/tools/icons.js DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { launch } = require('./chromium');

// Runs in the browser: one icon on a canvas, as a PNG data address.
function drawIcon(size, maskable) {
  const c = document.createElement('canvas');
  c.width = c.height = size;
  const g = c.getContext('2d');
  const s = size / 512;
  const back = g.createRadialGradient(256 * s, 200 * s, 40 * s, 256 * s, 256 * s, 380 * s);
  back.addColorStop(0, '#fff0f6');
  back.addColorStop(0.6, '#f8c9dc');
  back.addColorStop(1, '#e9a8cf');
  g.fillStyle = back;
  if (maskable) {
    g.fillRect(0, 0, size, size);
  } else {
    const r = 112 * s;
    g.beginPath();
    g.roundRect(0, 0, size, size, r);
    g.fill();
  }
  const scale = maskable ? 0.78 : 1;
  g.translate(256 * s, 262 * s);
  g.scale(scale * s, scale * s);
  // The plate under the donut.
  g.fillStyle = 'rgba(107, 35, 80, 0.18)';
  g.beginPath();
  g.ellipse(0, 26, 212, 200, 0, 0, Math.PI * 2);
  g.fill();
  g.fillStyle = '#ffffff';
  g.strokeStyle = '#6b2350';
  g.lineWidth = 10;
  g.beginPath();
  g.arc(0, 0, 210, 0, Math.PI * 2);
  g.fill();
  g.stroke();
  const icing = ['#ff8fb8', '#ffe15c', '#7fe0b0', '#72b8f5', '#b894f0', '#9a5b3c'];
  const outer = 178;
  const inner = 70;
  const gap = 0.05;
  for (let k = 0; k < 6; ++k) {
    // Kind 1 at the top, the others going round in order.
    const a0 = -Math.PI / 2 - Math.PI / 6 + (k * Math.PI) / 3 + gap;
    const a1 = a0 + Math.PI / 3 - 2 * gap;
    const slice = () => {
      g.beginPath();
      g.arc(0, 0, outer, a0, a1);
      g.arc(0, 0, inner, a1, a0, true);
      g.closePath();
    };
    g.fillStyle = '#e7a25f';
    slice();
    g.fill();
    g.save();
    slice();
    g.clip();
    g.fillStyle = icing[k];
    g.beginPath();
    g.arc(0, 0, outer - 16, a0 - 0.2, a1 + 0.2);
    g.arc(0, 0, inner + 16, a1 + 0.2, a0 - 0.2, true);
    g.closePath();
    g.fill();
    g.fillStyle = 'rgba(255, 255, 255, 0.45)';
    g.beginPath();
    g.arc(0, 0, outer - 30, a0 + 0.1, a0 + 0.45);
    g.arc(0, 0, outer - 44, a0 + 0.45, a0 + 0.1, true);
    g.closePath();
    g.fill();
    g.restore();
    g.strokeStyle = '#6b2350';
    g.lineWidth = 9;
    slice();
    g.stroke();
  }
  // Two sparkles, as on the title screen.
  g.fillStyle = '#ffffff';
  for (const [x, y, r] of [[150, -150, 26], [-168, 120, 16]]) {
    g.beginPath();
    for (let i = 0; i < 8; ++i) {
      const a = (i * Math.PI) / 4;
      const d = i % 2 === 0 ? r : r * 0.28;
      g.lineTo(x + d * Math.cos(a), y + d * Math.sin(a));
    }
    g.closePath();
    g.fill();
  }
  return c.toDataURL('image/png');
}

async function main() {
  const out = process.argv[2];
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><body></body>');
    const icons = [['icon-192.png', 192, false], ['icon-512.png', 512, false],
                   ['icon-maskable-512.png', 512, true]];
    for (const [name, size, maskable] of icons) {
      const url = await page.evaluate(drawIcon, size, maskable);
      fs.writeFileSync(path.join(out, name), Buffer.from(url.split(',')[1], 'base64'));
    }
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error('icons: ' + e.message);
  process.exit(1);
});
