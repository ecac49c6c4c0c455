#include "services/statistics/statistic_event_capabilities.h"

#include <algorithm>

namespace game {
namespace {

bool IsPlain(char character)
{
    constexpr std::string_view Plain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.&=_-";
    return Plain.find(character) != std::string_view::npos;
}

} // namespace

std::string StatisticEventCapabilities::GetPostData() const
{
    std::string body = BaseStatisticEvent::GetPostData();
    std::ranges::replace(body, ',', '.');
    std::erase_if(body, std::not_fn(IsPlain));
    return body;
}

void StatisticEventCapabilities::Write(FormBody& body) const
{
    const DeviceDescription::Graphics& graphics = device.graphics;
    BaseStatisticEvent::Write(body);
    body.Add("device_model", device.model).Add("device_type", device.type).Add("operating_system", operating_system);
    body.Add("system_memory_size", device.systemMemoryMegabytes);
    body.Add("battery_level", device.batteryLevel).Add("battery_status", device.batteryStatus);
    body.Add("resolution_width", device.screenWidth).Add("resolution_height", device.screenHeight);
    body.Add("copy_texture_support", graphics.copyTextureSupport);
    body.Add("device_name", device.name).Add("device_unique_identifier", device_id);
    body.Add("graphics_device_id", graphics.id).Add("graphics_device_name", graphics.name);
    body.Add("graphics_device_type", graphics.type).Add("graphics_device_vendor", graphics.vendor);
    body.Add("graphics_device_vendor_id", graphics.vendorId).Add("graphics_device_version", graphics.version);
    body.Add("graphics_memory_size", graphics.memoryMegabytes);
    WriteFeatures(body, {"graphics_multi_threaded"});
    body.Add("graphics_shader_level", graphics.shaderLevel);
    WriteFeatures(body, {"graphics_uv_starts_at_top", "has_dynamic_uniform_array_indexing_in_fragment_shaders",
                         "has_hidden_surface_removal_on_gpu", "has_mip_max_level"});
    body.Add("max_cubemap_size", graphics.maxCubemapSize).Add("max_texture_size", graphics.maxTextureSize);
    body.Add("min_constant_buffer_offset_alignment", 0).Add("npot_support", graphics.npotSupport);
    body.Add("operating_system_family", device.operatingSystemFamily);
    body.Add("processor_count", device.processorCount).Add("processor_frequency", device.processorMegahertz);
    body.Add("processor_type", device.processorType).Add("supported_render_target_count", graphics.renderTargetCount);
    WriteFeatures(body, {"supports_2d_array_textures",
                         "supports_32bits_index_buffer",
                         "supports_3d_render_textures",
                         "supports_3d_textures",
                         "supports_async_compute",
                         "supports_async_gpu_readback",
                         "supports_audio",
                         "supports_compute_shaders",
                         "supports_cubemap_array_textures",
                         "supports_graphics_fence",
                         "supports_hardware_quad_topology",
                         "supports_instancing",
                         "supports_location_service",
                         "supports_mip_streaming",
                         "supports_motion_vectors",
                         "supports_multisample_auto_resolve",
                         "supports_multisampled_textures",
                         "supports_raw_shadow_depth_sampling",
                         "supports_separated_render_targets_blend",
                         "supports_set_constant_buffer",
                         "supports_shadows",
                         "supports_sparse_textures",
                         "supports_texture_wrap_mirror_once",
                         "uses_reversed_z_buffer"});
    body.Add("available_memory", available_memory);
}

void StatisticEventCapabilities::WriteFeatures(FormBody& body, std::initializer_list<std::string_view> keys) const
{
    for (const std::string_view key : keys)
        body.Add(key, device.features.contains(key) ? 1 : 0);
}

} // namespace game
