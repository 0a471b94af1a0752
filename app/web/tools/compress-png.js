// node compress-png.js FILE...: deflates the pixel data of PNG files in place (the icon tool
// writes them stored, as WebAssembly has no zlib here; Node has).
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

for (const file of process.argv.slice(2)) {
  const png = fs.readFileSync(file);
  const parts = [png.subarray(0, 8)];
  const pixels = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') {
      pixels.push(data);
    } else if (type === 'IEND') {
      parts.push(chunk('IDAT', zlib.deflateSync(zlib.inflateSync(Buffer.concat(pixels)), { level: 9 })));
      parts.push(chunk('IEND', Buffer.alloc(0)));
    } else {
      parts.push(png.subarray(at, at + 12 + length));
    }
    at += 12 + length;
  }
  fs.writeFileSync(file, Buffer.concat(parts));
}
